/*
 * Answers whether anything floats above the screens, and shifts dialogs clear of the navigation
 * panel.
 */
#include "ui/popup/PopupUtils.h"

#include "base/consts/AppConsts.h"
#include "session/model/MainModel.h"
#include "ui/navigation/UIController.h"
#include "ui/navigation/UIUtil.h"
#include "ui/popup/PopupFactory.h"

#include <algorithm>

bool PopupUtils::hasVisiblePopups()
{
    // The layer may be null, which counts as no callouts. Hidden children do not count either.
    const QQuickItem *callouts = UIUtil::getCalloutLayer();
    return PopupFactory::instance()->popupMapLength() > 0 || !UIController::instance()->tips()->isEmpty()
           || (callouts && std::ranges::any_of(callouts->childItems(), &QQuickItem::isVisible));
}

void PopupUtils::centerPopUp(BasePopup *popup)
{
    // Without the panel the margin keeps its value; it is not set back to 0.
    if (MainModel::instance()->navigationPanelVisible())
        popup->setMarginLeft(AppConsts::NAVIGATION_PANEL_WIDTH);
}
