/*
 * Turns requests for a screen into changes of the session model's view stack and matching steps of
 * the navigator. The same controller opens the help and the first-login tour: it takes the bubbles
 * from the training panel or the active screen, and gives the overlay a function that measures
 * what the texts must keep clear of. Call scopes tie delayed or connected callbacks to the request
 * that made them, so that hiding an overlay also drops its callback.
 */
#include "ui/navigation/NavigationController.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/util/Logger.h"
#include "base/util/MeasureUtil.h"
#include "session/model/MainModel.h"
#include "ui/help/BaseTourOverlay.h"
#include "ui/help/HelpTextPlacement.h"
#include "ui/navigation/AppViewNavigator.h"
#include "ui/navigation/BaseTrainingPanel.h"
#include "ui/navigation/UIController.h"
#include "ui/navigation/UIUtil.h"
#include "ui/popup/PopupFactory.h"

namespace {

/// The band of the help's dots and buttons along the bottom, which its texts leave free.
constexpr qreal HELP_CONTROLS_HEIGHT = 65;

BaseTrainingPanel *shownTrainingPanel()
{
    BaseTrainingPanel *panel = UIUtil::getTrainingPanel();
    return panel && panel->isShown() ? panel : nullptr;
}

} // namespace

void NavigationController::goToView(const QString &name, Arrival arrival)
{
    // A handler without a context would never be called, as `callHandler` needs both.
    Q_ASSERT(arrival.context || !arrival.handler);
    Logger::logDebug("navigate to view", name);
    MainModel *model = MainModel::instance();
    AppViewNavigator *navigator = UIUtil::getViewNavigator();

    // No step is needed here: the screen is already the current one, or the name stands for a
    // panel without a screen. The state goes to the active screen.
    if (name == model->currentView() || name == AppViews::EXTENDED_OVERLAY) {
        navigator->setActiveViewState(arrival.state);
        arrival.callHandler();
        return;
    }

    QStringList stack = model->viewStack();
    if (!stack.contains(name)) {
        model->setCurrentView(name);
        model->setViewStack(stack << name);
        navigator->navigateTo(name, false, std::move(arrival));
        return;
    }

    // Pops one screen at a time, so the navigator can discard each one that is left. From home,
    // trainings, reports back to home it is sent to trainings and then home, and only the last
    // step carries the arrival.
    while (stack.last() != name) {
        stack.removeLast();
        model->setViewStack(stack);
        model->setCurrentView(stack.last());
        navigator->navigateTo(stack.last(), true, stack.last() == name ? arrival : Arrival());
    }
}

void NavigationController::goToHome()
{
    goToView(AppViews::HOME_VIEW);
    MeasureUtil::callAfterFourFrames(m_homeAnnouncements.context(), [] { emit MainModel::instance()->goToHome(); });
}

void NavigationController::returnHome()
{
    PopupFactory::instance()->hideAllPopups();
    hideHelpOverlay();
    goToHome();
}

void NavigationController::showHelpOverlay()
{
    if (BaseTrainingPanel *panel = shownTrainingPanel()) {
        // The panel may still be moving. Hiding the help, or asking for it again, gives up this
        // guard object, and the late callback then does nothing.
        panel->executeAfterAnimationComplete([wanted = QPointer(m_pendingHelp.renew())] {
            if (wanted)
                composeHelpOverlay();
        });
    } else {
        composeHelpOverlay();
    }
}

HelpTextPlacement::Content NavigationController::screenContent()
{
    const QQuickItem *screens = UIUtil::getViewNavigator()->skin();
    BaseTrainingPanel *panel = UIUtil::getTrainingPanel();
    const QQuickItem *sheet = panel && panel->isOnScreen() ? panel->skin() : nullptr;
    HelpTextPlacement::Content content;
    if (sheet) {
        QRectF hidden = sheet->mapRectToScene(sheet->boundingRect());
        // Only the part under the opaque sheet is hidden. With a sheet from 0 to 1000 and
        // `sheetLeft` at 600, what the screen shows left of 600 still counts.
        hidden.setLeft(sheet->mapToScene(QPointF(panel->sheetLeft(), 0)).x());
        content = HelpTextPlacement::visibleContent(screens, hidden);
        const HelpTextPlacement::Content onSheet = HelpTextPlacement::visibleContent(sheet);
        content.all += onSheet.all;
        content.texts += onSheet.texts;
        content.headings += onSheet.headings;
        content.controls += onSheet.controls;
    } else {
        content = HelpTextPlacement::visibleContent(screens);
    }

    // Measured in scene coordinates up to here, while callers expect those of the application.
    for (QList<QRectF> *rects : {&content.all, &content.texts, &content.headings, &content.controls}) {
        for (QRectF &rect : *rects)
            rect = UIUtil::sceneToGlobal(rect);
    }
    return content;
}

HelpPage::Surroundings NavigationController::surroundings(qreal overlayLeft)
{
    HelpTextPlacement::Content content = screenContent();
    // Moves everything into the overlay's own coordinates: for an overlay that begins at 80, a
    // rectangle at 100 lies at 20. The room shrinks by the same 80.
    for (QList<QRectF> *rects : {&content.all, &content.texts, &content.headings, &content.controls}) {
        for (QRectF &rect : *rects)
            rect.translate(-overlayLeft, 0);
    }
    return {.room =
                QRectF(0, 0, StyleConst::APP_WIDTH() - overlayLeft, StyleConst::APP_HEIGHT() - HELP_CONTROLS_HEIGHT),
            .screen = std::move(content)};
}

void NavigationController::composeHelpOverlay()
{
    IHelper *source = shownTrainingPanel();
    if (!source)
        source = UIUtil::getViewNavigator()->activeView();

    const QList<HelpDataVO> bubbles = source ? source->getHelpItems() : QList<HelpDataVO>();
    // Passed as a function, so that the screen is measured when the overlay asks and not now.
    UIUtil::getHelpOverlay()->setBubbles(bubbles, [] { return surroundings(AppConsts::NAVIGATION_PANEL_WIDTH); });
    PopupFactory::instance()->hideAllPopups();
    UIController::instance()->hideAllSpinners();
    UIUtil::getHelpOverlay()->setVisible(true);
}

void NavigationController::hideHelpOverlay()
{
    // Also cancels help that still waits for the training panel to come to rest.
    m_pendingHelp.reset();
    UIUtil::getHelpOverlay()->setVisible(false);
    UIUtil::getViewNavigator()->navigationPanel()->setHelpSelected(false);
}

void NavigationController::showFirstTimeLoginOverlay(const QObject *context, std::function<void()> completeHandler)
{
    BaseTourOverlay *tour = UIUtil::getFirstTimeLoginOverlay();
    // A tour needs both a filled slot and an active screen that is an `ITourGuide`. Otherwise
    // nothing is shown and the handler is not called.
    auto *guide = dynamic_cast<ITourGuide *>(UIUtil::getViewNavigator()->activeView());
    if (!tour || !guide)
        return;

    const Arrival end{.context = context, .handler = std::move(completeHandler)};
    QObject::connect(tour, &BaseTourOverlay::complete, m_tour.renew(), [this, end] {
        // Hidden before the handler runs, so that a tour started by the handler stays open.
        hideFirstTimeLoginOverlay();
        end.callHandler();
    });

    tour->setBubbles(guide->getFirstTimeLoginHelpItems(), [] { return surroundings(0); });
    UIController::instance()->hideAllSpinners();
    tour->setVisible(true);
}

void NavigationController::hideFirstTimeLoginOverlay()
{
    m_tour.reset();
    if (BaseTourOverlay *tour = UIUtil::getFirstTimeLoginOverlay())
        tour->setVisible(false);
}
