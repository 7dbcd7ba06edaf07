/*
 * Runs PictureFolder on a real folder tree in a temporary directory and checks what it lists and
 * how it moves between folders. The fixture builds the tree before each of its tests, and namesOf
 * turns the model's rows into names, with a slash before folders, so that a listing can be
 * compared as a whole.
 */
#include "features/account/platform/PictureFolder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList namesOf(const PictureFolder &folder)
{
    QStringList names;
    for (int row = 0; row < folder.rowCount(); ++row) {
        const QModelIndex index = folder.index(row);
        names.append((folder.data(index, PictureFolder::IsFolderRole).toBool() ? "/" : "")
                     + folder.data(index, PictureFolder::NameRole).toString());
    }
    return names;
}

class PictureFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running on a half-built tree.
        ASSERT_TRUE(m_root.isValid());
        const QDir root(m_root.path());
        for (const char *folder : {"Summer", "autumn", ".thumbnails", "Summer/Beach"})
            ASSERT_TRUE(root.mkpath(folder));
        // The files are left empty, so a picture can only be told by its name. The folder Summer
        // has to exist before a file is made in it.
        for (const char *file : {"photo 10.jpg", "photo 9.JPG", "scan.png", "notes.txt", "film.mp4", ".hidden.png",
                                 "Summer/sea.jpeg", "drawing.svg", "cover.webp"}) {
            QFile made(root.filePath(file));
            ASSERT_TRUE(made.open(QFile::WriteOnly));
        }
    }

    QString path(const QString &name = {}) const { return QDir(m_root.path()).filePath(name); }

    QTemporaryDir m_root;
};

TEST_F(PictureFolderTest, ListsTheFoldersFirstAndThenOnlyThePicturesInTheOrderOfTheirNames)
{
    PictureFolder folder;
    folder.setFolder(m_root.path());
    // Case is ignored, so autumn precedes Summer, and numbers count by value, so 9 precedes 10.
    // Whether webp is listed depends on the supported suffixes, which is why later rows are looked
    // up with indexOf.
    QStringList expected{"/autumn", "/Summer", "photo 9.JPG", "photo 10.jpg", "scan.png"};
    if (PictureFolder::pictureSuffixes().contains("webp"))
        expected.insert(2, "cover.webp");
    EXPECT_EQ(namesOf(folder), expected);
    EXPECT_FALSE(folder.isEmpty());
    EXPECT_EQ(folder.path(expected.indexOf("scan.png")), path("scan.png"));
    EXPECT_EQ(folder.data(folder.index(expected.indexOf("scan.png")), PictureFolder::UrlRole).toUrl(),
              QUrl::fromLocalFile(path("scan.png")));
}

TEST_F(PictureFolderTest, GoesIntoAFolderAndBackUpToTheTopOfTheFileSystem)
{
    PictureFolder folder;
    folder.setFolder(m_root.path());
    // The spy starts after the first setFolder, so that change is not counted.
    QSignalSpy changes(&folder, &PictureFolder::folderChanged);

    folder.enter(int(namesOf(folder).indexOf("scan.png")));
    EXPECT_EQ(changes.size(), 0) << "a picture is no folder";
    folder.enter(int(namesOf(folder).indexOf("/Summer")));
    EXPECT_EQ(folder.folder(), path("Summer"));
    EXPECT_EQ(folder.folderName(), "Summer");
    EXPECT_EQ(namesOf(folder), (QStringList{"/Beach", "sea.jpeg"}));

    folder.up();
    EXPECT_EQ(folder.folder(), m_root.path());
    // The climb ends where canGoUp turns false, and one more up() must then change nothing. The
    // root has no last path part, yet it still needs a name to show.
    while (folder.canGoUp())
        folder.up();
    EXPECT_EQ(folder.folder(), QDir::rootPath());
    EXPECT_FALSE(folder.folderName().isEmpty());
    folder.up();
    EXPECT_EQ(folder.folder(), QDir::rootPath());
}

TEST_F(PictureFolderTest, AFolderThatIsGoneShowsEmpty)
{
    PictureFolder folder;
    folder.setFolder(path("Summer/Beach"));
    EXPECT_TRUE(folder.isEmpty());
    // A missing folder acts like an empty one, and asking for row 0, which does not exist, gives
    // plain defaults.
    folder.setFolder(path("gone"));
    EXPECT_TRUE(folder.isEmpty());
    EXPECT_EQ(folder.rowCount(), 0);
    EXPECT_FALSE(folder.isFolder(0));
    EXPECT_TRUE(folder.path(0).isEmpty());
}

TEST(PictureFolderStartTest, OpensInAFolderThatExists)
{
    EXPECT_EQ(PictureFolder().folder(), PictureFolder::startFolder());
    EXPECT_TRUE(QDir(PictureFolder::startFolder()).exists());
}

} // namespace
