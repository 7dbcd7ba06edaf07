/*
 * Links the notifications panel in QML to the shared FeedMessagesController: gestures become calls
 * on it, and its loading state comes back as the busy indicator. A swipe does not remove anything
 * yet. It marks the message in the list and installs this object as an event filter on the stage,
 * and the next wheel turn or press outside the Undo button commits the removal.
 */
#include "features/home/view/FeedMessagesComponent.h"

#include "base/consts/AppConsts.h"
#include "features/home/controller/FeedMessagesController.h"
#include "session/business/Commands.h"
#include "session/business/NavigationEvent.h"
#include "session/model/PermissionsModel.h"
#include "ui/navigation/NavigationController.h"
#include "ui/navigation/UIUtil.h"

#include <QQuickWindow>

namespace {

FeedMessagesController *controller()
{
    return FeedMessagesController::instance();
}

} // namespace

FeedMessagesComponent::FeedMessagesComponent(QObject *parent)
    : QObject(parent)
{
    // With this as the context, the connection ends with the component, so the lambda cannot reach
    // a destroyed indicator.
    connect(controller(), &FeedMessagesController::messagesLoadingChanged, this, [this] {
        if (controller()->messagesLoading())
            m_busyIndicator.show();
        else
            m_busyIndicator.hide();
    });
}

QAbstractItemModel *FeedMessagesComponent::feedMessages()
{
    return controller()->feedMessagesVO();
}

bool FeedMessagesComponent::isMobile()
{
    return AppConsts::IS_MOBILE();
}

void FeedMessagesComponent::onEndReached()
{
    controller()->addFeedMessages();
}

void FeedMessagesComponent::onStartPulled()
{
    controller()->addFeedMessagesToBeginning();
}

void FeedMessagesComponent::onRowTapped(int row)
{
    controller()->changeFeedMessageStatus(row);
}

/// A link whose text begins with "u" names a trainee.
void FeedMessagesComponent::onLinkTapped(const QString &text)
{
    // The comparison is case-sensitive: "u12" goes on, "U12" is ignored.
    if (!text.startsWith('u') || PermissionsModel::instance()->currentTemplate().core.wendrelOnly)
        return;
    Commands::runEvent(NavigationEvent::SHOW_USER_TRAINING_DETAILS, {text, TrainingDetailsPanelState::EXTENDED},
                       {.context = m_linkRequest.renew(),
                        .success = [] { NavigationController::instance()->goToView(AppViews::TRAININGS_VIEW); }});
}

void FeedMessagesComponent::onRowSwiped(int row)
{
    FeedMessageListVO *feed = controller()->feedMessagesVO();
    // A row outside the list yields a default message, whose id is NaN, so nothing is marked.
    feed->setDeletedId(feed->messages().value(row).messageId);
    UIUtil::getStage()->installEventFilter(this);
}

void FeedMessagesComponent::undo()
{
    // Only the mark is cleared. The filter stays until the next press or wheel turn, which then
    // finds no marked message.
    controller()->feedMessagesVO()->setDeletedId(Ecma::NaN);
}

bool FeedMessagesComponent::eventFilter(QObject *watched, QEvent *event)
{
    const bool isPress = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
    if (event->type() == QEvent::Wheel || (isPress && !isOnUndoButton(*static_cast<QPointerEvent *>(event)))) {
        // The filter goes first, so one swipe leads to one commit.
        watched->removeEventFilter(this);
        controller()->commitRemoval();
    }
    // The event is passed on, so the press that commits a removal still does its usual work.
    return false;
}

bool FeedMessagesComponent::isOnUndoButton(const QPointerEvent &event) const
{
    // The pointer turns null when the button is destroyed with its row; any press then counts as
    // outside.
    return m_undoButton && m_undoButton->isVisible()
           && m_undoButton->contains(m_undoButton->mapFromScene(event.points().value(0).scenePosition()));
}
