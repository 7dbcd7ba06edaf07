/*
 * Maps names to paths in the platform's cache and storage folders, and reads and replaces whole
 * files, giving failures back as values.
 */
#include "base/storage/FileUtil.h"

#include "base/platform/Platform.h"

#include <QDir>
#include <QSaveFile>

std::optional<QString> FileUtil::resolvePath(const QString &relativePath)
{
    // Cleaning first folds the inner steps: "a/../../b" becomes "../b", whose first step shows
    // that it leaves the folder.
    const QString clean = QDir::cleanPath(relativePath);
    const QString firstStep = clean.section('/', 0, 0);
    if (QDir::isAbsolutePath(clean) || clean.isEmpty() || clean.contains(QChar::Null) || firstStep == "."
        || firstStep == "..") {
        return std::nullopt;
    }
    return QDir(Platform::instance()->cacheDirectory).filePath(clean);
}

QString FileUtil::storagePath(const QString &fileName)
{
    return QDir(Platform::instance()->storageDirectory).filePath(fileName);
}

std::optional<QByteArray> FileUtil::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> FileUtil::replaceFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // The permissions are set before the bytes go in, and the old file stays until `commit`
    // succeeds.
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(bytes) == bytes.size() && file.commit()) {
        return std::nullopt;
    }
    return file.errorString();
}
