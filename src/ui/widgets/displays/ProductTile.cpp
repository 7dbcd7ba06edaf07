/*
 * Builds a product's tile from its edition: the edition picks the picture, and its display key
 * leads to the localized name and description.
 */
#include "ui/widgets/displays/ProductTile.h"

#include "session/model/MainModel.h"
#include "session/model/ProductType.h"
#include "session/vo/ProductVO.h"
#include "ui/theme/StyleNames.h"

#include <QLocale>

namespace {

QString pictureOf(const EnumVO &edition)
{
    if (edition == ProductType::VN)
        return StyleNames::ALDOVA_VN;
    if (edition == ProductType::HZ)
        return StyleNames::ALDOVA_HZ;
    // An edition that is none of the three gets the test icon.
    return edition == ProductType::KX ? StyleNames::ALDOVA_KX : StyleNames::TEST_ICON;
}

} // namespace

ProductTile ProductTile::of(const ProductVO &product)
{
    const MainModel *model = MainModel::instance();
    const EnumVO &edition = product.productType();
    const QString name = QLocale().toUpper(model->getLocalizedString(edition.display));
    // A name without a blank is the company's alone.
    const QString company = name.section(' ', 0, 0);
    // The suffix is joined to the key, not to the translated name.
    const QString descriptionKey = edition.display + (product.shortDescription ? "ShortDescription" : "Description");
    // The product name keeps the blank that parts it from the company: "ACME ONE" becomes "ACME"
    // and " ONE".
    return {.picture = pictureOf(edition),
            .company = company,
            .productName = name.sliced(company.size()),
            .description = model->getLocalizedString(descriptionKey),
            .selected = product.selected};
}
