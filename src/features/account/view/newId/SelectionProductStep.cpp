/*
 * Offers the model's products as tiles and passes on the one chosen. The page keeps no list of its
 * own: tiles, count and quota are read from the session model at each call, and a change of that
 * list or of the record makes QML read them again. A choice isn't written to the record here but
 * announced by signal.
 */
#include "features/account/view/newId/SelectionProductStep.h"

#include "base/consts/StyleConst.h"
#include "session/model/MainModel.h"
#include "ui/widgets/displays/ProductTile.h"

#include <cmath>

namespace {

constexpr int EXPLAINED_TILES = 3;
constexpr QPointF HOLE_PADDING{31, 47};
constexpr QPointF LAST_TEXT_OFFSET{60, 320};

const QList<ProductVO> &products()
{
    return MainModel::instance()->productsList()->products();
}

} // namespace

SelectionProductStep::SelectionProductStep(TrainingDataVO &record, QObject *parent)
    : WizardPage(record, parent)
{
    connect(MainModel::instance()->productsList(), &ViewVO::change, this, &WizardPage::changed);
}

int SelectionProductStep::tileCount()
{
    return int(products().size());
}

QVariantList SelectionProductStep::tiles() const
{
    QVariantList tiles;
    for (ProductVO product : products()) {
        // The loop works on copies, so marking the selected one leaves the model's list as it was.
        // Products are matched by type.
        product.selected = choices().product && choices().product->productType() == product.productType();
        tiles.append(QVariant::fromValue(ProductTile::of(product)));
    }
    return tiles;
}

QString SelectionProductStep::quota()
{
    if (products().isEmpty())
        return {};
    const MainModel *model = MainModel::instance();
    const QString quota = products().first().quota;
    const double number = Ecma::toNumber(quota);
    // The quota is either a count or the key of a text. "12" is shown as it is; "0" and words are
    // looked up, and shown unchanged if no text is found.
    const bool isCount = number != 0 && !std::isnan(number);
    return MainModel::localized("NumberOfIDsLeft") + ": "
           + (isCount ? quota : model->findLocalizedString(quota).value_or(quota));
}

void SelectionProductStep::choose(int index)
{
    if (index < 0 || index >= tileCount())
        return;
    // A copy, so that it stays valid whatever the handlers of the two signals do to the list.
    const ProductVO product = products().at(index);
    // Goes out before `itemClick`, so that the last page has reset its controls by the time the
    // new product is handled.
    emit MainModel::instance()->productSelectionChanged();
    emit itemClick(product);
}

QList<HelpDataVO> SelectionProductStep::getHelpItems()
{
    const double scale = StyleConst::getContentScale();
    QList<HelpDataVO> bubbles;
    for (int index = 0; index < std::min(tileCount(), EXPLAINED_TILES); ++index) {
        const QPointF anchor = helpRect("productTile" + QString::number(index)).topLeft();
        // The reference holds only until the next bubble is added, so the item must be finished
        // within this pass.
        HelpDataVO &item = bubbles.emplace_back(bubble("NewIDProduct", index + 1, anchor, HOLE_PADDING * scale));
        // Only the third tile's bubble gets a text position of its own; with fewer tiles, none
        // does. At a scale of 0.5 the text begins 30 right of and 160 below the tile's corner.
        if (index == EXPLAINED_TILES - 1) {
            item.labelX = anchor.x() + LAST_TEXT_OFFSET.x() * scale;
            item.labelY = anchor.y() + LAST_TEXT_OFFSET.y() * scale;
        }
    }
    return bubbles;
}
