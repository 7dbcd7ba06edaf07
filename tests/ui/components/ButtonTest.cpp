#include "support/QuickTest.h"
#include "ui/theme/Theme.h"

#include <QSignalSpy>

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
    pressOn("large");
    EXPECT_EQ(colorAt("large"), Theme::deepAccent());
    release();
    EXPECT_EQ(colorAt("large"), Theme::accent());

    const QSignalSpy clicks(find("small"), SIGNAL(clicked()));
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
    EXPECT_EQ(bounds("crumbs.1").width() - bounds("crumbs.2").width(), 20 + 6);
}

TEST_F(ButtonTest, TheProgressBarFillsItsShareAndStopsAtFull)
{
    QQuickItem *bar = load("ProgressBar { value: 25 }");
    EXPECT_EQ(text("percentDisplay"), "25%");
    const qreal quarter = bounds("progressGroup").width();

    bar->setProperty("value", 130);
    EXPECT_EQ(text("percentDisplay"), "100%");
    EXPECT_EQ(bounds("progressGroup").width(), 4 * quarter);
}

} // namespace
