#include "session/vo/ProductListVO.h"

#include "base/util/CollectionUtils.h"
#include "session/model/ProductType.h"

#include <algorithm>
#include <cmath>
#include <utility>

ProductLists ProductLists::arrange(QList<ProductVO> products)
{
    std::ranges::stable_sort(products, {}, [](const ProductVO &product) {
        const double version = std::isnan(product.programVersionID) ? 0 : product.programVersionID;
        return std::pair(version != ProductType::VN.data.toNumber(), version);
    });

    ProductLists lists{.allProducts = products};
    for (const ProductVO &product : std::as_const(products)) {
        const EnumVO &type = product.productType();
        const bool isNewEdition = type != ProductType::OTHER
                                  && !CollectionUtils::getItemByProperty(lists.products, &ProductVO::productType, type);
        if (lists.products.isEmpty() || isNewEdition)
            lists.products.append(product);
    }
    return lists;
}

ProductListVO::ProductListVO()
    : CountingViewVO(ALL_DATA_ELEMENTS_NUM)
{
}

void ProductListVO::setAllProducts(const QList<ProductVO> &products)
{
    m_lists.allProducts = products;
    countPart();
}

void ProductListVO::setProducts(const QList<ProductVO> &products)
{
    m_lists.products = products;
    countPart();
}

void ProductListVO::refill(const ProductLists &lists)
{
    reset();
    setAllProducts(lists.allProducts);
    setProducts(lists.products);
}

void ProductListVO::reset()
{
    m_lists.products.clear();
    CountingViewVO::reset();
}
