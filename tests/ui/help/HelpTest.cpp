#include "support/ScopedTest.h"

#include "ui/help/HelpOverlay.h"

#include <QSignalSpy>

using HelpTest = ScopedTest;

TEST_F(HelpTest, TheTextIsPlacedByTheQuadrantOfTheHole)
{
    const struct
    {
        const char *name;
        HelpDataVO bubble;
        QPointF label;
    } cases[] = {
        {"top left, padded", {.circleX = 100, .circleY = 50, .paddingLeft = -15, .paddingTop = -12}, {355, 78}},
        {"the vertical centre line is left", {.circleX = 512, .circleY = 500}, {782, 540}},
        {"top right", {.circleX = 513, .circleY = 383}, {548, 673}},
        {"the horizontal centre line is bottom", {.circleX = 600, .circleY = 384}, {635, 94}},
        {"kept off the right edge", {.circleX = 900, .circleY = 10, .labelWidth = 300}, {569, 300}},
        {"a given place wins", {.circleX = 100, .circleY = 50, .labelX = 7}, {7, 90}},
        {"a circle at 0 gives no place", {.circleX = 0, .circleY = 50}, {0, 90}},
        {"no circle", {}, {0, 0}},
    };
    for (const auto &test : cases)
        EXPECT_EQ(test.bubble.labelPosition(), test.label) << test.name;
}

TEST_F(HelpTest, ACircleFarToTheLeftHasRingsButNoHole)
{
    EXPECT_EQ(HelpPage({.circleX = -39, .circleY = 100}).hole(), QRectF(-39, 100, 190, 190));
    const HelpPage page({.circleX = -40, .circleY = 100});
    EXPECT_TRUE(page.hole().isEmpty());
    EXPECT_EQ(page.ring().topLeft(), QPointF(-130, 10));
}

TEST_F(HelpTest, PagesFadeInTenthsWithTheirDistance)
{
    const std::pair<double, double> cases[] = {{0, 1},     {0.05, 0.8}, {-0.1, 0.7}, {0.2, 0.4},
                                               {0.3, 0.2}, {0.5, 0.1},  {0.55, 0},   {2, 0}};
    for (const auto &[distance, opacity] : cases)
        EXPECT_DOUBLE_EQ(HelpOverlay::opacityAt(distance), opacity) << distance;
}

TEST_F(HelpTest, AnOverlayWithoutPagesAnnouncesNothing)
{
    HelpOverlay overlay;
    const QSignalSpy pageChanged(&overlay, &HelpOverlay::helpPageChanged);
    overlay.setBubbles({});
    overlay.setVisible(true);
    overlay.onNextButtonClick();
    overlay.setVisible(false);
    clock().advanceFrames(10);
    EXPECT_EQ(pageChanged.count(), 0);
}
