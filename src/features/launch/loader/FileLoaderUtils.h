#pragma once

#include <QNetworkRequest>

#include <functional>

namespace FileLoaderUtils {

/// Asks for the file as it is stored, so that the answer tells its length.
QNetworkRequest requestFor(const QUrl &url);

/// Fetches only the start of the file. One that is shorter than 1000 bytes, or of unknown length, is taken for an error
/// page and counts as missing.
void doesFileExist(const QUrl &url, QObject *context, const std::function<void(bool exists)> &answer);

} // namespace FileLoaderUtils
