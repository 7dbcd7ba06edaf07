#include "features/launch/loader/AssetsLoader.h"

#include "base/consts/AppConsts.h"
#include "base/platform/AppSettings.h"
#include "base/storage/SharedObjectManager.h"
#include "base/storage/StorageManager.h"
#include "base/util/Logger.h"

#include <QDir>

namespace {

bool isStale(const QString &fileName)
{
    const AppSettings::TrainingApp &module = AppSettings::instance()->trainingApp;
    const QString extension = QFileInfo(module.name).suffix();
    const auto hasStem = [&](const QString &stem) {
        return !stem.isEmpty() && fileName.startsWith(stem) && fileName.sliced(stem.size()).contains('.' + extension);
    };
    return !extension.isEmpty() && (hasStem(module.resourceStem) || hasStem(module.soundStem));
}

/// Earlier modules left their resource files in the cache folder itself. They go once for each version of the app.
void removeStaleFiles()
{
    const QString key = QString(SharedObjectProp::IS_CACHED_ASSETS_REMOVED) + AppConsts::APP_VERSION;
    if (SharedObjectManager::instance()->getBoolProperty(key))
        return;

    for (const QString &name : QDir(Platform::instance()->cacheDirectory).entryList(QDir::Files)) {
        if (isStale(name)) {
            Logger::logDebug("Remove " + name);
            StorageManager::instance()->deleteFileByPath(name);
        }
    }
    SharedObjectManager::instance()->changeBoolProperty(key, true);
}

} // namespace

AssetsLoader::AssetsLoader(QObject *parent)
    : QObject(parent)
{
    connect(&m_downloader, &FileDownloader::complete, this, &AssetsLoader::complete);
    connect(&m_downloader, &FileDownloader::ioError, this,
            [](const QString &text) { Logger::logDebug("onIOError " + text); });
    connect(&m_downloader, &FileDownloader::progressLoadItem, this, [this](int percent) {
        const int filesDone = m_totalFilesNum - m_downloader.getFilesQueueLength() - 1;
        emit progressLoadItem((filesDone * 100 + percent) / m_totalFilesNum);
    });
}

void AssetsLoader::load(const QString &serverPath, const QStringList &itemsToLoad, const QString &loadDestinationPath)
{
    removeStaleFiles();
    for (const QString &name : itemsToLoad) {
        if (const QString localFile = QDir(loadDestinationPath).filePath(name); !QFile::exists(localFile))
            m_downloader.add(QUrl(serverPath + name), localFile);
    }
    m_totalFilesNum = m_downloader.getFilesQueueLength();
    m_downloader.load();
}

void AssetsLoader::interruptLoading()
{
    m_downloader.close();
    emit loadingInterruptedByUser();
}
