/*
 * Builds one tile per product in list order, so a tile's position is also its product's index.
 */
#include "features/launch/view/ProductSelectionPopup.h"

#include "ui/widgets/displays/ProductTile.h"

QVariantList ProductSelectionPopup::tiles() const
{
    QVariantList tiles;
    for (const ProductVO &product : m_products)
        tiles.append(QVariant::fromValue(ProductTile::of(product)));
    return tiles;
}
