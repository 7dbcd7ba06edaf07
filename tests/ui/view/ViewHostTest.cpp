#include "ui/view/BaseDataView.h"

#include "support/IncubationSteps.h"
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

/// A view whose skin is made in parts that it hears of.
class Parts : public BaseDataView
{
public:
    QUrl skinUrl() const override { return QUrl::fromLocalFile(sourcePath("tests/ui/view/PartsSkin.qml")); }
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

    swatch.holdRetakes(true);
    swatch.setObjectName("blue");
    swatch.invalidateCachedImage();
    frames(3);
    EXPECT_EQ(colorAt("host"), QColor("red")) << "no picture is taken while it is held";
    swatch.holdRetakes(false);
    frames(2);
    EXPECT_EQ(colorAt("host"), QColor("blue"));
    EXPECT_TRUE(showsAPicture());
}

TEST_F(ViewHostTest, AHostThatGivesUpASkinBeingMadeKeepsNothingOfItWhateverStepItIsIn)
{
    enum Stage { Placed, Completing };
    enum Loss { AnotherView, HostGone };
    const struct
    {
        const char *name;
        Stage stage;
        Loss loss;
        bool fromWithin; ///< From a handler of the making itself.
    } cases[] = {{"placed, another view", Placed, AnotherView, false},
                 {"placed, host gone", Placed, HostGone, false},
                 {"completing, another view", Completing, AnotherView, false},
                 {"completing, host gone", Completing, HostGone, false},
                 {"placed, another view from within", Placed, AnotherView, true},
                 {"completing, another view from within", Completing, AnotherView, true}};
    for (const auto &[name, stage, loss, fromWithin] : cases) {
        SCOPED_TRACE(name);
        auto parts = std::make_unique<Parts>();
        parts->setStandingBy(true);
        QQuickItem *shelf = load("Item { visible: false; ViewHost { width: 200; height: 100; backdrop: 'white' } }");
        IncubationSteps steps(&engine());
        QPointer<QQuickItem> host = shelf->childItems().value(0);
        QPointer<QQuickItem> halfMade;

        const auto giveUp = [&] {
            if (loss == AnotherView)
                host->setProperty("view", QVariant::fromValue<QObject *>(&swatch));
            else
                delete host;
        };
        const auto caught = [&] {
            steps.stop();
            halfMade = host->childItems().value(0);
            if (fromWithin)
                giveUp();
        };
        QObject::connect(host, &QQuickItem::childrenChanged, host, [&] {
            if (stage == Placed && !halfMade)
                caught();
        });
        QObject::connect(parts.get(), &QObject::objectNameChanged, host, [&](const QString &part) {
            if (stage == Completing && part == "first part")
                caught();
        });
        host->setProperty("view", QVariant::fromValue<QObject *>(parts.get()));
        steps.goOn();
        ASSERT_TRUE(halfMade) << "the making stops half way";
        EXPECT_EQ(parts->skin(), nullptr);
        if (!fromWithin)
            giveUp();
        // The view may go before what was made of its skin: a skin that still ran would read it.
        parts.reset();

        flush();
        EXPECT_FALSE(halfMade) << "nothing is left of the skin";
        if (host) {
            EXPECT_TRUE(host->childItems().isEmpty());
        }
        EXPECT_EQ(steps.incubatingObjectCount(), 0) << "nothing is still being made";
        // The engine would say so as it goes, if it counted one still being made.
        delete host;
        closeWindow();
    }
}
