#include "features/launch/loader/AppLoader.h"

#include "base/platform/AppSettings.h"
#include "base/platform/Timer.h"
#include "base/storage/FileUtil.h"
#include "base/storage/StorageManager.h"
#include "base/util/Logger.h"

#include <QCryptographicHash>
#include <QFile>

#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto ENTRY_DELAY = 2000ms;

} // namespace

AppLoader::AppLoader(QString folder, QString appFileName, QString mainClass, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_appFileName(std::move(appFileName))
    , m_mainClass(std::move(mainClass))
{
    Platform::excludeFromBackup(folderPath());
    connect(&m_assets, &AssetsLoader::progressLoadItem, this, &AppLoader::progressLoadItem);
    connect(&m_assets, &AssetsLoader::complete, this, &AppLoader::loadApp);
    connect(&m_assets, &AssetsLoader::loadingInterruptedByUser, this, [this] {
        StorageManager::instance()->deleteFileByPath(m_folder);
        emit loadingInterruptedByUser();
    });
}

void AppLoader::loadAppFromServer(const QString &serverPath)
{
    Logger::logDebug("Load training app from server: " + serverPath, m_appFileName);
    m_isFetching = true;
    m_assets.load(serverPath, {m_appFileName}, folderPath());
}

void AppLoader::interruptLoading()
{
    if (std::exchange(m_isFetching, false))
        m_assets.interruptLoading();
}

QString AppLoader::folderPath() const
{
    return FileUtil::resolvePath(m_folder).value();
}

void AppLoader::loadApp()
{
    m_isFetching = false;
    const QString path = folderPath() + '/' + m_appFileName;
    Logger::logDebug("loadApp");
    Logger::logDebug("loadApp: " + path, Value(QFile::exists(path)).toString());

    const std::optional<QByteArray> bytes = FileUtil::readFile(path);
    if (!bytes) {
        if (QFile::exists(path))
            Logger::logError("Exception while loadApp: " + path + " cannot be read");
        emit ioError("There is no module file");
        return;
    }

    const QByteArray &reference = AppSettings::instance()->trainingApp.sha256;
    if (QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256) != reference) {
        // Left in the cache, the file would keep the user from training until the next version of the app.
        QFile::remove(path);
        emit ioError(reference.isEmpty() ? "The settings give no digest for the module"
                                         : "The module's digest is wrong");
        return;
    }

    const auto module = std::make_shared<LoadedModule>(*bytes);
    if (!module->isValid()) {
        const QString text = "The module is no resource bundle";
        Logger::logError("onIOErrorLoadListener: " + text);
        emit ioError(text);
        return;
    }
    Timer::singleShot(ENTRY_DELAY, this, [this, module] { findEntry(module); });
}

void AppLoader::findEntry(const std::shared_ptr<LoadedModule> &module)
{
    if (const std::optional<QString> problem = module->findEntry(m_mainClass))
        emit ioError(*problem);
    else
        emit appLoaded(module);
}
