/*
 * Lists the possible launch tiles in a fixed order, works out from the permissions whether each is
 * visible and enabled, and then drops the invisible ones. A tile's position therefore depends on
 * the user: without the first two, the trainings tile moves from position 2 to 0.
 */
#include "features/home/vo/NavigationItemVO.h"

#include "session/model/PermissionsModel.h"
#include "ui/navigation/AppViews.h"

QList<NavigationItemVO> NavigationItemVO::getMenuItems(const PermissionsTemplate &permissions)
{
    using namespace AppViews;
    const AppCorePermissions &core = permissions.core;
    const AppTrainingAccessPermissions &access = permissions.trainingAccess;
    // When this is false, tiles stay visible but are disabled, except the "wendrel" one.
    const bool unlocked = !core.wendrelOnly;

    QList<NavigationItemVO> items{
        {"GoToTrainings", "goToTraining", {}, access.canGoToTrainingApp, unlocked},
        {"NewIDHeading", "newIDButton", NEW_ID_VIEW, core.createNewID, unlocked && core.createNewIDEnabled},
        {"TrainingsHeading", "trainingsView", TRAININGS_VIEW, access.showTrainings, unlocked},
        {"ViewMyTraining", "myTraining", EXTENDED_OVERLAY, access.showMyTraining, unlocked},
        {"UserSettingsHeading", "mySettings", SETTINGS_VIEW, true, unlocked},
        {"WendrelHeading", "wendrel", WENDREL_VIEW, core.wendrel, true},
        {"reports", "reports", REPORTS_VIEW, core.reports, unlocked},
    };
    items.removeIf([](const NavigationItemVO &item) { return !item.visible; });
    return items;
}
