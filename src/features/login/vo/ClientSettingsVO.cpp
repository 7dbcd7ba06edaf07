/*
 * Checks the app's version against the server's minimum: an equal version is enough, and a local
 * build passes whatever the minimum.
 */
#include "features/login/vo/ClientSettingsVO.h"

#include "base/util/StringUtil.h"

bool ClientSettingsVO::isAppVersionCorrect(const QString &appVersion) const
{
    return appVersion == "build_local" || StringUtil::compareVersions(appVersion, minimumClientVersionRequired) >= 0;
}

const Properties &ClientSettingsVO::properties() const
{
    static const Properties table{{"minimumClientVersionRequired", &ClientSettingsVO::minimumClientVersionRequired}};
    return table;
}
