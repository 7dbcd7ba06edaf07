/*
 * Reads the addresses from AppSettings at each call, so none is cached here. File names are
 * appended to mediaServerUrl without a separator, so that setting has to end in a slash.
 */
#include "session/consts/ServerConsts.h"

#include "base/platform/AppSettings.h"

QStringList ServerConsts::SERVER_URLS()
{
    return AppSettings::instance()->serverUrls;
}

QString ServerConsts::WENDREL_SERVER_URL()
{
    return AppSettings::instance()->wendrelServerUrl;
}

QString ServerConsts::LOGIN_NOTIFICATION_URL()
{
    return AppSettings::instance()->mediaServerUrl + "alertbeforelogin.json";
}

QString ServerConsts::CLIENT_SETTINGS_URL()
{
    return AppSettings::instance()->mediaServerUrl + "clientsettings.json";
}

QString ServerConsts::CHECK_NETWORK_URL()
{
    return AppSettings::instance()->mediaServerUrl + "crossdomain.xml";
}
