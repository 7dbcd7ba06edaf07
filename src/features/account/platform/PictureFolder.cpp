/*
 * Lists one folder at a time as a flat model. setFolder does the work: it reads the directory,
 * sorts the names and replaces all entries within a model reset, and the constructor, enter and up
 * all go through it. Rows are positions in that entry list, so a row number means nothing once the
 * folder has changed.
 */
#include "features/account/platform/PictureFolder.h"

#include <QCollator>
#include <QDir>
#include <QImageReader>
#include <QStandardPaths>

#include <algorithm>

PictureFolder::PictureFolder(QObject *parent)
    : QAbstractListModel(parent)
{
    setFolder(startFolder());
}

QString PictureFolder::startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? QDir(pictures).absolutePath() : QDir::homePath();
}

/// Photographs and screenshots, as far as this Qt can read them; not drawings or documents.
const QStringList &PictureFolder::pictureSuffixes()
{
    static const QStringList suffixes = [] {
        const QList<QByteArray> readable = QImageReader::supportedImageFormats();
        QStringList result;
        for (const char *suffix : {"bmp", "gif", "jpeg", "jpg", "png", "webp"}) {
            // A suffix is kept only if an image plugin for it is present; without the WebP plugin,
            // for instance, "webp" files are not listed.
            if (readable.contains(suffix))
                result.append(suffix);
        }
        return result;
    }();
    return suffixes;
}

void PictureFolder::setFolder(const QString &folder)
{
    const QDir dir(folder);
    QStringList patterns;
    for (const QString &suffix : pictureSuffixes())
        patterns.append("*." + suffix);
    QCollator collator;
    // Compares runs of digits as numbers, so "photo2" comes before "photo10".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto byName = [&collator](QStringList names) {
        std::sort(names.begin(), names.end(), collator);
        return names;
    };

    // The folder and its entries must change together between begin and end, or a view could ask
    // for rows of the old list. folderChanged follows once both are in place.
    beginResetModel();
    m_folder = dir.absolutePath();
    m_entries.clear();
    for (const QString &name : byName(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable)))
        m_entries.append({name, true});
    // Name filters ignore case unless QDir::CaseSensitive is given, so "*.jpg" finds "IMG_1.JPG"
    // too. Appending files after folders gives the order of the rows.
    for (const QString &name : byName(dir.entryList(patterns, QDir::Files | QDir::Readable)))
        m_entries.append({name, false});
    endResetModel();
    emit folderChanged();
}

QString PictureFolder::folderName() const
{
    const QString name = QDir(m_folder).dirName();
    // A root has no useful name of its own, so its path is shown in native form, such as "C:\" on
    // Windows.
    return QDir(m_folder).isRoot() || name.isEmpty() ? QDir::toNativeSeparators(m_folder) : name;
}

bool PictureFolder::canGoUp() const
{
    return !QDir(m_folder).isRoot();
}

bool PictureFolder::isFolder(int row) const
{
    return row >= 0 && row < m_entries.size() && m_entries.at(row).isFolder;
}

QString PictureFolder::path(int row) const
{
    return row >= 0 && row < m_entries.size() ? QDir(m_folder).filePath(m_entries.at(row).name) : QString();
}

void PictureFolder::enter(int row)
{
    // Rows of pictures and rows out of range are ignored, so path() is only asked for an existing
    // folder.
    if (isFolder(row))
        setFolder(path(row));
}

void PictureFolder::up()
{
    QDir dir(m_folder);
    // Fails at the root, which then stays on show.
    if (dir.cdUp())
        setFolder(dir.absolutePath());
}

int PictureFolder::rowCount(const QModelIndex &parent) const
{
    // A list has no children below its rows, so a valid parent has to report none.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PictureFolder::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case NameRole:
        return entry.name;
    case UrlRole:
        return QUrl::fromLocalFile(path(index.row()));
    case IsFolderRole:
        return entry.isFolder;
    default:
        return {};
    }
}

QHash<int, QByteArray> PictureFolder::roleNames() const
{
    return {{NameRole, "name"}, {UrlRole, "url"}, {IsFolderRole, "isFolder"}};
}
