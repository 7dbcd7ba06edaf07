/*
 * Runs the landing screen: it fills the header from the current user, starts and stops the feed,
 * and turns the permissions into launch tiles. The list m_menuItems ties the parts together, since
 * tiles publishes it in order, a click comes back as an index into it, and helpAnchors looks up
 * the tiles by its style names. It is built in the constructor and replaced in updateStrings, so
 * an index holds only until the next replacement.
 */
#include "features/home/view/HomeView.h"

#include "features/home/controller/FeedMessagesController.h"
#include "features/login/controller/LoginController.h"
#include "session/business/Commands.h"
#include "session/business/NavigationEvent.h"
#include "session/model/MainModel.h"
#include "session/model/PermissionsModel.h"
#include "session/model/UserRoleType.h"
#include "ui/navigation/AppViewNavigator.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/NavigationController.h"
#include "ui/navigation/UIController.h"
#include "ui/navigation/UIUtil.h"

namespace {

const PermissionsTemplate &permissions()
{
    return PermissionsModel::instance()->currentTemplate();
}

// Without a user the answer is false, so the trainee's help is chosen.
bool isCoach()
{
    const auto user = MainModel::instance()->user();
    return user && user->roleType() == UserRoleType::COACH;
}

// An item that is not found gives the point (0, 0) instead of being dropped.
QPointF cornerOf(const Skinned &view, const QString &objectName)
{
    const QQuickItem *item = view.findItem(objectName);
    return item ? UIUtil::localToGlobal(item) : QPointF();
}

} // namespace

HomeView::HomeView(QObject *parent)
    : BaseView(parent)
    , m_menuItems(NavigationItemVO::getMenuItems(permissions()))
{
}

void HomeView::onViewActivate()
{
    BaseView::onViewActivate();
    UIController::instance()->hideApplicationSpinner();
}

void HomeView::onViewDeactivate()
{
    BaseView::onViewDeactivate();
    // Stops the periodic reload while the screen is not active; loadData starts it again.
    FeedMessagesController::instance()->reset();
}

void HomeView::loadData()
{
    // A logout passes through this screen on its way down the stack.
    const auto user = MainModel::instance()->user();
    // The header keeps its values and the feed is not started.
    if (!user)
        return;

    // The three values share one signal, so all are set before it is emitted.
    m_name = user->name;
    m_organisation = user->parentOrgName;
    m_userImage = user->image();
    emit headerChanged();
    FeedMessagesController::instance()->reloadFeedMessages();
}

void HomeView::updateStrings()
{
    // Replaced before the base class runs, so that whatever reads the tiles from then on gets the
    // new list.
    m_menuItems = NavigationItemVO::getMenuItems(permissions());
    BaseView::updateStrings();
}

QList<HelpDataVO> HomeView::getHelpItems()
{
    return isCoach() ? HomeHelp::getHelpForCoach(helpAnchors()) : HomeHelp::getHelpForTrainee(helpAnchors());
}

QList<HelpDataVO> HomeView::getFirstTimeLoginHelpItems()
{
    return isCoach() ? HomeHelp::getFirstTimeLoginHelpForCoach(helpAnchors())
                     : HomeHelp::getFirstTimeLoginHelpForTrainee(helpAnchors());
}

QVariantList HomeView::tiles() const
{
    QVariantList tiles;
    for (const NavigationItemVO &item : m_menuItems) {
        // The text is looked up on each read, so a change of language needs only a new read, not a
        // new list.
        tiles.append(QVariantMap{{"text", MainModel::instance()->getLocalizedString(item.textKey)},
                                 {"styleName", item.styleName},
                                 {"enabled", item.enabled}});
    }
    return tiles;
}

void HomeView::onLaunchMenuItemClick(int index)
{
    const auto user = MainModel::instance()->user();
    if (!user)
        return;

    // The index must be a position in the current list, as handed out by tiles.
    const QString target = m_menuItems.at(index).appropriateView;
    // An empty view name marks the tile that starts the training, which has no view to go to.
    if (target.isEmpty()) {
        LoginController::instance()->goToTraining();
        return;
    }

    using enum TrainingDetailsPanelState;
    // Runs for each tile that has a view, so the details panel is set before the view changes.
    // Only "ViewMyTraining" opens it; the trainings tile, for one, hides it.
    Commands::runEvent(NavigationEvent::SHOW_USER_TRAINING_DETAILS,
                       {user->userName, target == AppViews::EXTENDED_OVERLAY ? EXTENDED : COMPLETELY_HIDE});
    NavigationController::instance()->goToView(target);
}

void HomeView::onUserHeaderClick()
{
    if (!permissions().core.wendrelOnly)
        NavigationController::instance()->goToView(AppViews::SETTINGS_VIEW);
}

void HomeView::logout()
{
    IMainController::instance()->logout();
}

HomeHelp::Anchors HomeView::helpAnchors() const
{
    const Skinned &navigation = *UIUtil::getViewNavigator()->navigationPanel();
    HomeHelp::Anchors anchors{.feedTitle = cornerOf(*this, "feedTitle"),
                              .homeButton = cornerOf(navigation, "homeButton"),
                              .contactButton = cornerOf(navigation, "contactButton"),
                              .helpButton = cornerOf(navigation, "helpButton")};
    // One anchor per menu item, found or not, so that positions in the anchors match those in the
    // menu. The tile styled "mySettings" must have the object name "mySettingsTile".
    for (const NavigationItemVO &item : m_menuItems)
        anchors.tiles.append(cornerOf(*this, item.styleName + "Tile"));
    return anchors;
}
