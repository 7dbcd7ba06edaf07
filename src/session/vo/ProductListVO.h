#pragma once

#include "session/vo/ProductVO.h"
#include "session/vo/ViewVO.h"

#include <QList>

/// A coach's products in the order in which they are offered.
struct ProductLists
{
    /// Puts the VN edition's current version first and the rest by rising version; equals keep their order.
    static ProductLists arrange(QList<ProductVO> products);

    QList<ProductVO> allProducts;
    /// The first product of each edition.
    QList<ProductVO> products;
};

/// The products of the logged-in coach.
class ProductListVO : public CountingViewVO
{
    Q_OBJECT

public:
    static constexpr int ALL_DATA_ELEMENTS_NUM = 2;

    ProductListVO();

    const QList<ProductVO> &allProducts() const { return m_lists.allProducts; }
    void setAllProducts(const QList<ProductVO> &products);
    const QList<ProductVO> &products() const { return m_lists.products; }
    void setProducts(const QList<ProductVO> &products);

    /// Resets the record and completes it again.
    void refill(const ProductLists &lists);
    /// Leaves `allProducts` as it is.
    void reset() override;

private:
    ProductLists m_lists;
};
