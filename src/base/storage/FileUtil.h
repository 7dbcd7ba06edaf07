#pragma once

#include <QString>

#include <optional>

namespace FileUtil {

/// Where `relativePath` lies in the cache folder; nothing for a path that is empty, absolute, or leads out of it.
std::optional<QString> resolvePath(const QString &relativePath);
/// Where one of the app's own files lies in the storage folder.
QString storagePath(const QString &fileName);

std::optional<QByteArray> readFile(const QString &path);

/// Creates or replaces a file that only its owner can read, and any missing folder. The file is either the old one or
/// the new one, whenever the app is killed. Gives the reason if it fails.
[[nodiscard]] std::optional<QString> replaceFile(const QString &path, const QByteArray &bytes);

} // namespace FileUtil
