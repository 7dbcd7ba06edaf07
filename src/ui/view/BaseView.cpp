/*
 * Supplies what views have in common: fresh strings, the content scale, the panel flag and a
 * default help page. The setters store the new value before they signal, and signal only on a real
 * change, so a slot that reads back sees the new value.
 */
#include "ui/view/BaseView.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "session/model/MainModel.h"
#include "ui/navigation/UIController.h"
#include "ui/navigation/UIUtil.h"

namespace {

constexpr double EMPTY_HELP_WIDTH = 380;

} // namespace

BaseView::BaseView(QObject *parent)
    : Skinned(parent)
{
    // updateStrings is virtual, so a subclass's override runs; with this as context, the
    // connection ends with the view.
    connect(MainModel::instance(), &MainModel::stringResourcesChange, this, [this] { updateStrings(); });
}

void BaseView::setNavigationPanelVisible(bool visible)
{
    if (std::exchange(m_navigationPanelVisible, visible) != visible)
        emit navigationPanelVisibleChanged();
}

qreal BaseView::contentScale() const
{
    return m_scaleContent ? StyleConst::getContentScale() : 1;
}

void BaseView::setScaleContent(bool scaleContent)
{
    if (std::exchange(m_scaleContent, scaleContent) != scaleContent)
        emit contentScaleChanged();
}

void BaseView::onViewDeactivate()
{
    UIController::instance()->hideAllSpinners();
}

QList<HelpDataVO> BaseView::getHelpItems()
{
    // The overlay starts beside the navigation panel, so its middle lies left of the app's.
    return {{.header = MainModel::instance()->getLocalizedString("emptyHelpOverlayMessage"),
             .labelX = (StyleConst::APP_WIDTH() - AppConsts::NAVIGATION_PANEL_WIDTH - EMPTY_HELP_WIDTH) / 2,
             .labelY = StyleConst::APP_HEIGHT() / 2,
             .labelWidth = EMPTY_HELP_WIDTH,
             .textAlign = Qt::AlignHCenter}};
}

QRectF BaseView::helpRect(const QString &objectName) const
{
    const QQuickItem *item = findItem(objectName);
    // Moves the origin to the panel's right edge: an item whose global x equals the panel's width
    // gets x 0.
    return item ? UIUtil::globalRect(item).translated(-AppConsts::NAVIGATION_PANEL_WIDTH, 0) : QRectF();
}
