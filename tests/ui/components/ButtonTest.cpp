/*
 * Loads buttons, button bars and a progress bar from QML and checks their sizes, colours, hit
 * areas and reported signals. Items are found by objectName, changed through their properties or
 * through simulated taps, and then measured in the scene. The last test instead grabs the window
 * as an image, because an edge lost to scaling shows in the pixels and not in the geometry.
 */
#include "support/QuickTest.h"
#include "ui/theme/Theme.h"

#include <QSignalSpy>

#include <cmath>

namespace {

using ButtonTest = QuickTest;

TEST_F(ButtonTest, EachSkinHasItsDefaultSize)
{
    QQuickItem *button = load("Button {}");
    const std::pair<const char *, QSizeF> sizes[] = {
        {"", {62, 43}},
        {"smallButton", {62, 34}},
        {"bigButton", {62, 63}},
        {"textInputButton", {62, 40}},
        {"buttonBarButton", {62, 30}},
        {"calendarButtonGo", {20, 20}},
        {"labelButton", {21, 50}},
    };
    // One button is restyled in turn, so a size left behind by the previous skin would fail the
    // next row. The style name is printed to tell the rows apart.
    for (const auto &[styleName, size] : sizes) {
        button->setProperty("styleName", styleName);
        EXPECT_EQ(button->size(), size) << styleName;
    }
}

TEST_F(ButtonTest, ItLooksPressedAtOnceAndASmallOneIsHitFromNearby)
{
    load(R"(Row {
                padding: 50; spacing: 50
                Button { objectName: "large" }
                Button { objectName: "small"; styleName: "calendarButtonGo" }
            })");
    // The colour is read while the button is still held down, which fails if the pressed look
    // waits for the release or fades in.
    pressOn("large");
    EXPECT_EQ(colorAt("large"), Theme::deepAccent());
    release();
    EXPECT_EQ(colorAt("large"), Theme::accent());

    // The spy uses the string form because find() returns a QQuickItem, whose C++ type has no
    // clicked signal; the name is looked up at run time.
    const QSignalSpy clicks(find("small"), SIGNAL(clicked()));
    // The small button is 20 by 20, so this point lies 8 to the left of it and 8 below it and
    // still counts. The next one, 14 to the left, does not.
    tap("small", QPointF(-8, 28));
    EXPECT_EQ(clicks.size(), 1);
    tap("small", QPointF(-14, 10));
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(ButtonTest, ABarReportsOtherButtonsAndFollowsItsOwner)
{
    useTouch();
    QQuickItem *bar = load(R"(ButtonBar { objectName: "bar"; width: 300; labels: ["A", "B", "C"]; selectedIndex: 0 })");
    const QSignalSpy activations(bar, SIGNAL(activated(int)));

    tap("bar.0");
    tap("bar.2");
    // Tapping the selected button reports nothing, and tapping another reports its index once. The
    // bar does not select it by itself: the button stays unchecked until the owner sets
    // selectedIndex.
    EXPECT_EQ(activations, QList<QVariantList>{{2}});
    EXPECT_EQ(property("bar.2", "checked"), false);

    bar->setProperty("selectedIndex", 2);
    EXPECT_EQ(property("bar.0", "checked"), false);
    EXPECT_EQ(colorAt("bar.2", QPointF(10, 10)), Theme::accent());
    EXPECT_EQ(bounds("bar.2").right(), 300);
}

TEST_F(ButtonTest, ALongCrumbIsCutAndTheSelectedOneHasNoArrow)
{
    load(R"(ButtonBar {
                objectName: "crumbs"; styleName: "crumbsBar"; selectedIndex: 2
                labels: ["A very long name of a regional organisation", "North side", "North side"]
            })");

    EXPECT_EQ(bounds("crumbs.0").width(), 205);
    // Both crumbs carry the same text, so the difference of 26 in their widths comes from the
    // arrow that the selected one lacks.
    EXPECT_EQ(bounds("crumbs.1").width() - bounds("crumbs.2").width(), 20 + 6);
}

TEST_F(ButtonTest, TheProgressBarFillsItsShareAndStopsAtFull)
{
    QQuickItem *bar = load("ProgressBar { value: 25 }");
    EXPECT_EQ(text("percentDisplay"), "25%");
    const qreal quarter = bounds("progressGroup").width();

    bar->setProperty("value", 130);
    EXPECT_EQ(text("percentDisplay"), "100%");
    // Values above 100 are cut to 100, so the filled part is four times as wide as at 25 and not
    // 5.2 times.
    EXPECT_EQ(bounds("progressGroup").width(), 4 * quarter);
}

/// Whether one of the rows from `top` to `bottom` has `color` in column `x`.
bool hasRowOf(const QImage &image, int x, qreal top, qreal bottom, const QColor &color)
{
    // The range is rounded outwards and then kept inside the image, as a row outside it has no
    // pixel to read. From 4.3 to 6.3 the rows 4 to 7 are searched. The column is not checked, so x
    // must lie within the image.
    for (int y = std::max(0, int(std::floor(top))); y <= std::min(image.height() - 1, int(std::ceil(bottom))); ++y) {
        if (image.pixelColor(x, y) == color)
            return true;
    }
    return false;
}

TEST_F(ButtonTest, AFrameAndARuleKeepEveryEdgeWhenAShortScreenSquashesTheApp)
{
    // Upright the app is scaled by 600 / 768 = 25 / 32 there: these 32 places meet every fraction of a pixel.
    useDevice({.screenWidth = 1024, .screenHeight = 600});
    // A step of 21 down is 21 * 25 / 32 = 16 and 13/32 pixels on screen. As 13 and 32 share no
    // factor, 32 steps meet each of the 32 fractions once. Eight columns keep places in the same
    // column 168 apart, so that they don't overlap.
    QQuickItem *sheet = load(R"(Rectangle {
                id: sheet
                property bool joined: false
                color: Theme.page; height: 768; width: 1024
                Repeater {
                    model: 32
                    Item {
                        x: 8 + index % 8 * 124; y: 8 + index * 21
                        Button {
                            objectName: "button" + index; joinedRight: sheet.joined; styleName: "outlined"
                            text: "Close"; width: 100
                        }
                        Frame { objectName: "rule" + index; color: Theme.strongText; height: 1; width: 100; y: 60 }
                    }
                }
            })");
    const auto onScreen = [this](const QString &name) {
        const QQuickItem *item = find(name);
        return item->mapRectToScene({{}, item->size()});
    };
    // A button joined to its neighbour is clipped to take off its corners on that side, and keeps its top and bottom.
    for (const bool joined : {false, true}) {
        sheet->setProperty("joined", joined);
        const QImage screen = grab();
        for (int place = 0; place < 32; ++place) {
            const QRectF button = onScreen(QString("button%1").arg(place));
            const int middle = int(button.center().x());
            // The colour has to match exactly: a line of 25/32 pixel that is blended with its
            // surroundings, or dropped, leaves no row of the pure colour.
            EXPECT_TRUE(hasRowOf(screen, middle, button.top() - 1, button.top() + 1, Theme::accent()))
                << place << (joined ? " joined" : "");
            EXPECT_TRUE(hasRowOf(screen, middle, button.bottom() - 2, button.bottom(), Theme::accent()))
                << place << (joined ? " joined" : "");
            const QRectF rule = onScreen(QString("rule%1").arg(place));
            EXPECT_TRUE(hasRowOf(screen, middle, rule.top() - 1, rule.bottom(), Theme::strongText())) << place;
        }
    }
}

} // namespace
