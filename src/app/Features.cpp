/*
 * Calls the registration function of one feature after another, in a fixed order. PavletMobile's
 * constructor runs it once, after the session's own commands are registered and before the window
 * opens, so the screens and commands exist when MainController first navigates.
 */
#include "app/Features.h"

#include "charts/RegisterCharts.h"
#include "features/account/RegisterAccount.h"
#include "features/details/RegisterDetails.h"
#include "features/home/RegisterHome.h"
#include "features/launch/RegisterLaunch.h"
#include "features/login/RegisterLogin.h"
#include "features/questionnaire/RegisterQuestionnaire.h"
#include "features/reports/RegisterReports.h"
#include "features/resources/RegisterResources.h"
#include "features/trainings/RegisterTrainings.h"
#include "features/video/RegisterVideo.h"

void registerFeatures()
{
    // One line for each feature, whose library is also named in this folder's CMakeLists.txt.
    registerAccount();
    registerHome();
    registerLaunch();
    registerQuestionnaire();
    registerResources();
    registerLogin();
    registerCharts();
    registerDetails();
    registerTrainings();
    registerReports();
    registerVideo();
}
