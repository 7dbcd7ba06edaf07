/*
 * Decides whether an address may supply a module by matching it against a list of origins, by
 * default the two server addresses read afresh from the settings at each call.
 */
#include "features/resources/module/ModuleOrigins.h"

#include "base/platform/AppSettings.h"

#include <algorithm>

namespace {

constexpr int HTTPS_PORT = 443;

bool sameOrigin(const QUrl &url, const QUrl &origin)
{
    // An address that omits its port matches one that spells out 443.
    return url.scheme() == origin.scheme() && url.host() == origin.host()
           && url.port(HTTPS_PORT) == origin.port(HTTPS_PORT);
}

} // namespace

QList<QUrl> ModuleOrigins::trusted()
{
    const AppSettings &settings = *AppSettings::instance();
    return {QUrl(settings.wendrelServerUrl), QUrl(settings.mediaServerUrl)};
}

bool ModuleOrigins::isTrusted(const QUrl &url, const QList<QUrl> &origins)
{
    // Since sameOrigin also compares schemes, an origin configured without https can never match.
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    return std::ranges::any_of(origins, [&](const QUrl &origin) { return sameOrigin(url, origin); });
}
