#pragma once

#include "features/launch/loader/AssetsLoader.h"
#include "features/launch/module/LoadedModule.h"

/// Gets one module into the running app: from the cache or the server, and only if its bytes are those that the
/// settings vouch for. It ends in `appLoaded`, in one `ioError`, or in an interruption.
class AppLoader : public QObject
{
    Q_OBJECT

public:
    /// `folder` lies in the cache folder.
    AppLoader(QString folder, QString appFileName, QString mainClass, QObject *parent = nullptr);

    void loadAppFromServer(const QString &serverPath);
    /// Stops the download and deletes the folder. Once the file has arrived it does nothing.
    void interruptLoading();

signals:
    void progressLoadItem(int percent);
    void appLoaded(const std::shared_ptr<LoadedModule> &module);
    void ioError(const QString &text);
    void loadingInterruptedByUser();

private:
    QString folderPath() const;
    void loadApp();
    void findEntry(const std::shared_ptr<LoadedModule> &module);

    QString m_folder;
    QString m_appFileName;
    QString m_mainClass;
    AssetsLoader m_assets{this};
    bool m_isFetching = false;
};
