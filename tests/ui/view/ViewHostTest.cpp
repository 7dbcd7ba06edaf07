#include "ui/view/BaseDataView.h"

#include "support/QuickTest.h"

namespace {

QUrl swatchSkin()
{
    return QUrl::fromLocalFile(sourcePath("tests/ui/view/SwatchSkin.qml"));
}

/// A view whose skin is a swatch of the colour that it is named after.
class Swatch : public BaseDataView
{
public:
    QUrl skinUrl() const override { return swatchSkin(); }
};

/// The same skin for an object that holds no data, as the details panel holds none.
class PlainSwatch : public Skinned
{
public:
    QUrl skinUrl() const override { return swatchSkin(); }
};

} // namespace

class ViewHostTest : public QuickTest
{
protected:
    ~ViewHostTest() override { closeWindow(); }

    /// A host of the swatch, or of another view, on a shelf that is out of sight.
    QQuickItem *hostOnAHiddenShelf(QObject *view = nullptr)
    {
        QQuickItem *shelf = load("Item { visible: false; ViewHost { objectName: 'host'; width: 200; height: 100; "
                                 "backdrop: 'white' } }");
        QQuickItem *host = shelf->childItems().value(0);
        host->setProperty("view", QVariant::fromValue<QObject *>(view ? view : &swatch));
        return shelf;
    }

    /// The swatch's skin is out of the window, and the host shows a picture in its place.
    bool showsAPicture() const { return swatch.skin() && !swatch.skin()->window(); }

    Swatch swatch;
};

TEST_F(ViewHostTest, OutOfSightAViewThatStandsByHasItsSkinMadeAheadAndItsPictureTakenTrueToIt)
{
    swatch.setObjectName("red");
    swatch.setStandingBy(true);
    QQuickItem *shelf = hostOnAHiddenShelf();
    EXPECT_EQ(swatch.skin(), nullptr) << "the skin is made a little at a time, not at once";
    ASSERT_TRUE(waitFor([this] { return swatch.skin(); })) << "the skin is made while its host is out of sight";

    // Changed out of sight, where the scene graph does not keep up with it, the picture still shows it as it is.
    swatch.setObjectName("blue");
    ASSERT_TRUE(swatch.rasterize());
    frames(2);
    EXPECT_TRUE(showsAPicture()) << "the picture is ready before the host comes into sight";
    shelf->setVisible(true);
    EXPECT_EQ(colorAt("host"), QColor("blue"));
    EXPECT_TRUE(showsAPicture()) << "the host shows the picture taken ahead";

    // A new picture replaces the old one without the live skin showing in between.
    swatch.setObjectName("green");
    swatch.invalidateCachedImage();
    flush();
    EXPECT_TRUE(showsAPicture());
    frames(2);
    EXPECT_EQ(colorAt("host"), QColor("green"));
    EXPECT_TRUE(showsAPicture());

    swatch.derasterize();
    flush();
    EXPECT_FALSE(showsAPicture());
    EXPECT_EQ(colorAt("host"), QColor("green"));
}

TEST_F(ViewHostTest, AnObjectWithoutDataThatBeginsToStandByHasItsSkinMadeAheadOutOfSight)
{
    PlainSwatch plain;
    plain.setObjectName("red");
    QQuickItem *shelf = hostOnAHiddenShelf(&plain);
    frames(5);
    EXPECT_EQ(plain.skin(), nullptr) << "nothing is made for an object that does not stand by";
    plain.setStandingBy(true);
    EXPECT_EQ(plain.skin(), nullptr) << "the skin is made a little at a time, not at once";
    ASSERT_TRUE(waitFor([&plain] { return plain.skin(); })) << "the skin is made while its host is out of sight";
    shelf->setVisible(true);
    EXPECT_EQ(colorAt("host"), QColor("red"));
}

TEST_F(ViewHostTest, AViewThatDoesNotStandByHasItsSkinMadeWhenItsHostFirstShows)
{
    QQuickItem *shelf = hostOnAHiddenShelf();
    frames(5);
    EXPECT_EQ(swatch.skin(), nullptr);
    shelf->setVisible(true);
    EXPECT_NE(swatch.skin(), nullptr) << "at once, in the frame in which it shows";
}

TEST_F(ViewHostTest, AHeldPictureIsTakenAnewOnlyOnceTheHoldEnds)
{
    swatch.setObjectName("red");
    hostOnAHiddenShelf()->setVisible(true);
    ASSERT_TRUE(swatch.rasterize());
    frames(2);
    ASSERT_TRUE(showsAPicture());

    swatch.holdSnapshot(true);
    swatch.setObjectName("blue");
    swatch.invalidateCachedImage();
    frames(3);
    EXPECT_EQ(colorAt("host"), QColor("red")) << "no picture is taken while it is held";
    swatch.holdSnapshot(false);
    frames(2);
    EXPECT_EQ(colorAt("host"), QColor("blue"));
    EXPECT_TRUE(showsAPicture());
}
