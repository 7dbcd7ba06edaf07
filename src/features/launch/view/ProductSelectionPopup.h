/*
 * Offers the demonstration products as tiles and answers with the chosen one.
 */
#pragma once

#include "features/launch/business/TrainingUtils.h"
#include "ui/popup/BasePopup.h"

/// Asks which edition the demonstration is to show.
class ProductSelectionPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QVariantList tiles READ tiles CONSTANT)

public:
    using Result = ProductVO;

    QVariantList tiles() const;
    // `index` must be a position in `tiles`, since `QList::at` requires one within the list.
    Q_INVOKABLE void choose(int index) { acceptWith(m_products.at(index)); }

private:
    // Fetched once per popup, so the tiles and the chosen index refer to the same list.
    QList<ProductVO> m_products = TrainingUtils::demoProducts();
};
