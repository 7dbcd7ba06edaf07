/*
 * Answers the questions about device, settings and layout that cannot be compile-time constants,
 * by asking the Platform and AppSettings singletons on each call. An AppScope must therefore exist
 * before any of these functions is used.
 */
#include "base/consts/AppConsts.h"

#include "base/consts/StyleConst.h"
#include "base/platform/AppSettings.h"
#include "base/platform/Platform.h"
#include "base/storage/CredentialsVO.h"

namespace AppConsts {

QString OS()
{
    if (IS_IOS())
        return "ios";
    return IS_ANDROID() ? "android" : "web";
}

bool IS_IOS()
{
    return Platform::instance()->os == OperatingSystem::Ios;
}

bool IS_ANDROID()
{
    return Platform::instance()->os == OperatingSystem::Android;
}

bool IS_MOBILE()
{
    return IS_IOS() || IS_ANDROID();
}

CredentialsVO DEMO_USER_CREDS()
{
    const AppSettings::Demo &demo = AppSettings::instance()->demo;
    return {demo.userName, demo.password};
}

QString TRAINING_APP_REMOTE_PATH()
{
    // Joined without a slash because loaded server addresses already end in one.
    return AppSettings::instance()->mediaServerUrl + "tablet/android/v4_6_3/";
}

QString TRAINING_APP_NAME()
{
    return AppSettings::instance()->trainingApp.name;
}

QString TRAINING_APP_MAIN_CLASS()
{
    return AppSettings::instance()->trainingApp.mainClass;
}

int TRAINING_EXPANDED_DETAILS_PANEL_WIDTH()
{
    // APP_WIDTH is at least 1024, so this is at least 1024 - 101 = 923.
    return int(StyleConst::APP_WIDTH()) - NAVIGATION_PANEL_WIDTH;
}

} // namespace AppConsts
