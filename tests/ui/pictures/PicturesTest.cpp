/*
 * Checks picture and icon keys by drawing them and comparing pixels. distance() is the shared
 * measure: one test holds drawn keys against a transparent image, another holds the exercise icons
 * against one another. The rest ask which built keys resolve, what an unnamed glyph gives, and how
 * a Picture on screen takes its tint, radius and texture size.
 */
#include "ui/pictures/Pictures.h"

#include "support/QuickTest.h"
#include "ui/pictures/AssetConsts.h"
#include "ui/pictures/GamesIcons.h"
#include "ui/pictures/Icons.h"
#include "ui/theme/Theme.h"

#include <QFile>

namespace {

using PicturesTest = QuickTest;

/// The mean difference of two images' channels, from 0 to 255.
double distance(const QImage &a, const QImage &b)
{
    double sum = 0;
    // The loop runs over the bytes of a alone, so b must have the same size and format.
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
        sum += std::abs(a.constBits()[i] - b.constBits()[i]);
    return sum / static_cast<double>(a.sizeInBytes());
}

TEST_F(PicturesTest, EveryKeyDrawsSomething)
{
    const QImage blank = [] {
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }();
    for (const QString &key : Pictures::keys())
        EXPECT_GT(distance(Pictures::image(key, blank.size()), blank), 0.1) << qPrintable(key);
    // QFile finds a resource by a path that begins with a colon, not by a URL, so the scheme's
    // letters are taken out.
    EXPECT_TRUE(QFile::exists(QString(AssetConsts::SEND_EMAIL_SOUND).remove("qrc")));
}

TEST_F(PicturesTest, BuiltKeysResolveAtEitherDensityOrNotAtAll)
{
    for (const char *key : {"LOGO_BIG_160", "LOGO_BIG_320", "CRUMB0_160_AQUA", "CRUMB2_320_LIME", "LANG_US_320",
                            "LANG_AUSTRALIAN_160", "LOGIN_BG_PURPLE_320", "KX_BG_320", "MODULE_160",
                            "MIDDLE_LAST_DIS_F_S", "FIRST_AND_LAST_DIS_F", "SCREEN_GAME_128_01_BIG"})
        EXPECT_TRUE(Pictures::exists(key)) << key;
    // Apart from the empty key, these are close to keys that resolve: CRUMB0_160_AQUA does, but
    // neither the number in CRUMB3_160_AQUA nor the colour in CRUMB0_160_BLACK is known.
    for (const char *key : {"", "LANG_AU_320", "CRUMB3_160_AQUA", "CRUMB0_160_BLACK", "LAST_LAST_DIS_F_S"})
        EXPECT_FALSE(Pictures::exists(key)) << key;
    EXPECT_EQ(GamesIcons::PROVIDER_BIG(4), "");
}

TEST_F(PicturesTest, TheExercisesCanBeToldApartAtThirtyPixels)
{
    QList<QImage> seen;
    for (const int id : GamesIcons::GAME_IDS) {
        const QImage image = Pictures::image(GamesIcons::PROVIDER_BIG(id), {30, 30});
        // A null image has no bytes, and distance() would divide zero by zero, so the test stops
        // here.
        ASSERT_FALSE(image.isNull()) << id;
        for (const QImage &other : seen)
            EXPECT_GT(distance(image, other), 3.5) << id; // A disc and a square on one ground differ by less.
        seen.append(image);
    }
}

TEST_F(PicturesTest, AnUnknownIconIsNotSpelledOut)
{
    allowWarning("No icon is named");
    EXPECT_EQ(Icons::glyph("no_such_icon"), "");
    EXPECT_NE(Icons::glyph("chevron_right"), "");
}

TEST_F(PicturesTest, APictureIsTintedRoundedAndAsFineAsTheScreen)
{
    useDensity(320);
    QQuickItem *holder = load(R"(Item {
        transformOrigin: Item.TopLeft
        Picture { objectName: "picture"; key: "SCREEN_GAME_3_01_BIG"; tint: "blue"; radius: 50 }
    })");

    EXPECT_EQ(colorAt("picture"), QColor(Qt::blue));
    // The point (5, 5) is about 64 away from the corner's centre at (50, 50), beyond the radius of
    // 50, so the page shows there.
    EXPECT_EQ(colorAt("picture", QPointF(5, 5)), Theme::page());
    EXPECT_EQ(property("picture", "textureSize"), QSize(200, 200));

    holder->setScale(1.5);
    flush();
    // The texture follows the size on screen, not the item's own: 200 × 1.5 = 300, though only the
    // parent was scaled.
    EXPECT_EQ(property("picture", "textureSize"), QSize(300, 300));
}

} // namespace
