#pragma once

#include "features/launch/loader/FileDownloader.h"

/// Makes a list of files present in a folder, fetching only those that it lacks. It completes also when some could not
/// be had, so its user must look at what is there.
class AssetsLoader : public QObject
{
    Q_OBJECT

public:
    explicit AssetsLoader(QObject *parent = nullptr);

    /// With nothing to fetch, it completes before it returns.
    void load(const QString &serverPath, const QStringList &itemsToLoad, const QString &loadDestinationPath);
    void interruptLoading();

signals:
    /// Of the whole list, from 0 to 100.
    void progressLoadItem(int percent);
    void loadingInterruptedByUser();
    void complete();

private:
    FileDownloader m_downloader{this};
    int m_totalFilesNum = 0;
};
