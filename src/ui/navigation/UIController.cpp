/*
 * Runs the app-wide spinner together with the flag that blocks input, and hands tips to the stack.
 * Showing raises the spinner and then the flag; hiding lowers both, either directly or after a
 * check that no running command holds the spinner. Failed requests end in that checked hide, once
 * the listeners of `loadsAbandoned` have been told.
 */
#include "ui/navigation/UIController.h"

#include "base/consts/AppConsts.h"
#include "session/business/RunningCommands.h"
#include "session/model/MainModel.h"
#include "ui/components/activityIndicator/ActivityIndicators.h"
#include "ui/help/BaseTourOverlay.h"
#include "ui/navigation/UIUtil.h"
#include "ui/popup/NotificationTip.h"

UIController::UIController()
{
    ActivityIndicators::instance()->setRefusal(this, [] { return !canShowActivityIndicator(); });
}

bool UIController::canShowActivityIndicator()
{
    // The tour's slot may be empty, which counts as a tour that is not showing.
    const HelpOverlay *tour = UIUtil::getFirstTimeLoginOverlay();
    return !UIUtil::getHelpOverlay()->isVisible() && !(tour && tour->isVisible());
}

void UIController::showApplicationSpinner(const QString &label, int color)
{
    const MainModel *model = MainModel::instance();
    const bool besidePanel = model->navigationPanelVisible() && !model->showLoginPanel();

    m_applicationActivityIndicator.setTarget(UIUtil::getApplicationSpinnerOverlay());
    m_applicationActivityIndicator.setLabel(label);
    // Half the panel's width is the distance from the middle of the whole width to the middle of
    // what the panel leaves free.
    m_applicationActivityIndicator.show(UIActivityIndicatorViewStyleWhite, color,
                                        besidePanel ? AppConsts::NAVIGATION_PANEL_WIDTH / 2 : 0);
    setInputBlocked(true);
}

void UIController::hideApplicationSpinner()
{
    m_applicationActivityIndicator.hide();
    setInputBlocked(false);
}

void UIController::hideIdleApplicationSpinner()
{
    if (!RunningCommands::instance()->isSpinnerHeld())
        hideApplicationSpinner();
}

void UIController::hideAllSpinners()
{
    ActivityIndicators::instance()->hideAll(&m_applicationActivityIndicator);
}

void UIController::abandonLoads(BasePopup *report)
{
    // Stored before the signal, so that a listener asking `isReportingFailure()` already gets the
    // answer for this report.
    m_failureReport = report;
    emit loadsAbandoned();
    hideIdleApplicationSpinner();
}

void UIController::setInputBlocked(bool blocked)
{
    // The exchange stores the new value and yields the old one, so a second show in a row emits
    // nothing.
    if (std::exchange(m_inputBlocked, blocked) != blocked)
        emit inputBlockedChanged();
}

void UIController::showNotification(const QString &text)
{
    m_tips.add(std::make_unique<NotificationTip>(text));
}

void UIController::showLoginNotification(std::unique_ptr<BaseNotificationTip> tip)
{
    // Taken before the move, which empties `tip`. The guarded pointer turns null when the tip is
    // destroyed, so a late hide does nothing.
    m_loginNotification = tip.get();
    m_tips.add(std::move(tip));
}

void UIController::hideLoginNotification()
{
    if (m_loginNotification)
        m_loginNotification->close();
}
