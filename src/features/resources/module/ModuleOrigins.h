#pragma once

#include <QList>
#include <QUrl>

/// Where interactive modules may come from: the resource-centre server and the media server, told apart by scheme,
/// host and port exactly.
namespace ModuleOrigins {

/// The origins of the app's settings.
QList<QUrl> trusted();
/// An "https" address whose scheme, host and port are those of one of `origins`.
bool isTrusted(const QUrl &url, const QList<QUrl> &origins = trusted());

} // namespace ModuleOrigins
