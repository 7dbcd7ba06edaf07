/*
 * Covers where help texts go, how help pages change and what on a screen a help text has to avoid.
 * A bubble gives a first position, HelpTextPlacement moves the text off the screen's content or
 * gives it a ground, and HelpPage combines the two with its ring. HelpOverlay turns the pages and
 * announces scroll positions. visibleContent() supplies the content lists from a real item tree,
 * which is why the tests that use it run on QuickTest while the others work on plain rectangles. A
 * page's text height has to be set before its block is read.
 */
#include "support/QuickTest.h"
#include "support/ScopedTest.h"

#include "ui/components/PaintedItem.h"
#include "ui/help/HelpOverlay.h"
#include "ui/help/HelpTextPlacement.h"

#include <QSignalSpy>

using HelpTest = ScopedTest;
using HelpContentTest = QuickTest;

// The halves meet at x 512 and y 384, and the rows stand on both sides of those lines: 512 is
// still left and 513 right, 383 is still top and 384 bottom.
TEST_F(HelpTest, TheTextIsPlacedByTheQuadrantOfTheHole)
{
    // Left of the centre the label stands 270 right of the circle's position and 40 below it, so
    // (100, 50) gives (370, 90), and the paddings of -15 and -12 make it (355, 78). On the right
    // it stands 35 across, and 290 down in the top half or 290 up in the bottom half: 384 - 290 =
    // 94. Each axis is settled separately, so a given x or a circle at x 0 leaves the y of 90 as
    // it is.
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
    // The hole disappears between -39 and -40. The ring is still laid out then, 90 outside the
    // circle on each side: -40 - 90 = -130 and 100 - 90 = 10.
    EXPECT_EQ(HelpPage({.circleX = -39, .circleY = 100}).hole(), QRectF(-39, 100, 190, 190));
    const HelpPage page({.circleX = -40, .circleY = 100});
    EXPECT_TRUE(page.hole().isEmpty());
    EXPECT_EQ(page.ring().topLeft(), QPointF(-130, 10));
}

TEST_F(HelpTest, AHelpTextMovesTheLeastThatStandsApartFromTheScreensTextsAndStaysOnTheScreen)
{
    const QRectF room(0, 0, 900, 700);
    // The text spans 100 to 300 across and 100 to 160 down, and the moves below are measured from
    // there.
    const HelpTextPlacement::Block block{.text = {100, 100, 200, 60}};
    const struct
    {
        const char *name;
        QList<QRectF> texts;
        QPointF move;
        bool backed = false;
    } cases[] = {
        {"clear where it is", {{100, 200, 200, 20}}, {}},
        {"a line just under it, which would read as one with it", {{100, 150, 300, 20}}, {0, -36}},
        {"a line beside it on its own", {{310, 110, 100, 20}}, {0, 56}},
        {"a column at its left end", {{80, 0, 40, 700}}, {116, 0}},
        {"the top edge of the room keeps it from going up", {{100, 20, 300, 120}}, {0, 64}},
        {"no room, and a ground would cut the text", {{0, 0, 900, 700}}, {}, true},
    };
    for (const auto &test : cases) {
        // A text belongs in both lists: all holds whatever should stay clear, and texts marks the
        // part that needs the wider distance and must not be cut by a ground.
        const HelpTextPlacement::Place place =
            HelpTextPlacement::place(block, {.all = test.texts, .texts = test.texts}, room);
        EXPECT_EQ(place.move, test.move) << test.name;
        EXPECT_EQ(place.backed, test.backed) << test.name;
    }
}

TEST_F(HelpTest, APageTextKeepsClearOfTheScreenOrHasAGroundThatCutsNoTextWhereNothingIsClear)
{
    // No circle is given, so the page has no ring to stay near and the block depends on the
    // content alone.
    const HelpDataVO bubble{.labelX = 100, .labelY = 100};
    const QRectF room(0, 0, 900, 700);
    const QRectF chart(0, 0, 900, 700);
    const struct
    {
        const char *name;
        HelpTextPlacement::Content screen;
        QRectF block;
        bool backed;
    } cases[] = {
        {"moved off a line", {.all = {{100, 150, 300, 20}}, .texts = {{100, 150, 300, 20}}}, {100, 64, 200, 60}, false},
        {"where the bubble puts it, over a chart", {.all = {chart}}, {100, 100, 200, 60}, true},
        {"its ground leaves the titles in sight",
         {.all = {chart}, .headings = {{0, 130, 900, 40}}},
         {100, 52, 200, 60},
         true},
        {"its ground leaves a line whole",
         {.all = {chart, {150, 150, 300, 20}}, .texts = {{150, 150, 300, 20}}},
         {100, 72, 200, 60},
         true},
    };
    for (const auto &test : cases) {
        HelpPage page(bubble, {.room = room, .screen = test.screen});
        page.setTextHeight(60);
        EXPECT_EQ(page.textBlock(), test.block) << test.name;
        EXPECT_EQ(page.isTextBacked(), test.backed) << test.name;
    }
}

TEST_F(HelpTest, AGroundedTextLeavesTheControlsAroundItsRingInSightWhereAPlaceNearAllows)
{
    // A menu of tiles with the ring on the first, on a screen where every place near covers some chart.
    const HelpDataVO bubble{.circleX = 20, .circleY = 100, .labelX = 250, .labelY = 120};
    const QRectF second(230, 100, 160, 160);
    const QRectF third(400, 100, 160, 160);
    const QRectF farAway(700, 600, 100, 40);
    const struct
    {
        const char *name;
        QList<QRectF> controls;
        QRectF block;
    } cases[] = {
        {"below the tiles beside the ring", {second, third, farAway}, {250, 276, 200, 100}},
        {"where no place near leaves them clear, only the ring is", {{0, 0, 900, 700}}, {258, 120, 200, 100}},
    };
    for (const auto &test : cases) {
        // The controls are also added to all, since that list has to contain whatever the narrower
        // lists name.
        HelpPage page(bubble,
                      {.room = {0, 0, 900, 700},
                       .screen = {.all = QList<QRectF>{{0, 0, 900, 700}} + test.controls, .controls = test.controls}});
        page.setTextHeight(100);
        EXPECT_TRUE(page.isTextBacked()) << test.name;
        EXPECT_EQ(page.textBlock(), test.block) << test.name;
    }
}

TEST_F(HelpTest, ATextWithARingStaysNearItWhereItsBubblePutsItFarAndCoversText)
{
    // The bubble puts the text far above its ring, over a line; right of the ring is free.
    const HelpDataVO bubble{.circleX = 300, .circleY = 400, .labelX = 300, .labelY = 60};
    const QRectF line(250, 80, 300, 20);
    // The hole starts at y 400, and the text at its first place ends at 160, so the two are 240
    // apart and the text covers the line. Moving it next to the ring solves both without a ground.
    HelpPage page(bubble, {.room = {0, 0, 900, 700}, .screen = {.all = {line}, .texts = {line}}});
    page.setTextHeight(100);
    EXPECT_FALSE(page.isTextBacked());
    const HelpTextPlacement::Circle ring{page.hole().center(), page.hole().width() / 2 + HelpPage::VISIBLE_RING};
    // The exact place is left open: the gap to the ring's visible edge has to lie between the two
    // limits.
    EXPECT_LE(ring.gapTo(page.textBlock()), HelpTextPlacement::NEAR);
    EXPECT_GE(ring.gapTo(page.textBlock()), HelpTextPlacement::GAP);
}

TEST_F(HelpTest, APageUnderWhichTheScreenScrollsIsPlacedByWhatLiesThereOnceItHasScrolled)
{
    // Filled by the signal and read by the function that describes the surroundings, so the answer
    // changes once the overlay has announced a scroll.
    QList<double> scrolls;
    HelpOverlay overlay;
    QObject::connect(&overlay, &HelpOverlay::helpPageChanged, &overlay,
                     [&](double position) { scrolls.append(position); });
    overlay.setBubbles({{.labelX = 100, .labelY = 100}, {.labelX = 100, .labelY = 100, .scrollPosition = 300}}, [&] {
        // Before the scroll a text lies under the second page's place; after it, a rule.
        const QRectF under = scrolls.isEmpty() ? QRectF(100, 150, 300, 20) : QRectF(100, 170, 300, 2);
        return HelpPage::Surroundings{.room = {0, 0, 900, 700}, .screen = {.all = {under}}};
    });
    auto *second = qobject_cast<HelpPage *>(overlay.dataProvider().at(1));
    ASSERT_TRUE(second);
    second->setTextHeight(60);
    // The text at 150 overlaps the block, which ends at 160, so measuring now would already have
    // moved it.
    EXPECT_EQ(second->textBlock().topLeft(), QPointF(100, 100)) << "not measured before the screen scrolls";

    overlay.setVisible(true);
    overlay.onNextButtonClick();
    // The frames let the page change run to its end, after which the scroll is announced and the
    // second page is placed again.
    clock().advanceFrames(30);
    ASSERT_EQ(scrolls.value(0), 300);
    // The rule at 170 is not listed as a text, so a smaller gap will do: moving up by 4 ends the
    // block at 156, 14 above it.
    EXPECT_EQ(second->textBlock().topLeft(), QPointF(100, 96));
}

TEST_F(HelpTest, PagesFadeInTenthsWithTheirDistance)
{
    // The sign doesn't matter, and the fall is steep at first: 0.6 is lost by a distance of 0.2
    // and just 0.3 more by 0.5. From 0.55 on the page is fully clear.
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
    // With no page to turn to, the click must do nothing. The frames below give a delayed
    // announcement time to appear.
    overlay.onNextButtonClick();
    overlay.setVisible(false);
    clock().advanceFrames(10);
    EXPECT_EQ(pageChanged.count(), 0);
}

TEST_F(HelpContentTest, FieldsRulesRowsOfTitlesAndControlsCountAsWhatAHelpTextKeepsClearOf)
{
    QQuickItem *screen = load(R"(Item {
        width: 600; height: 500
        TextField { objectName: "field"; text: "Maria"; width: 300; y: 20 }
        Rectangle { objectName: "rule"; color: Theme.rule; height: 2; width: 500; y: 100 }
        Rectangle { color: "transparent"; height: 2; width: 500; y: 150 }
        Rectangle { color: Theme.tint; height: 60; width: 500; y: 200 }
        Item { objectName: "titles"; readonly property bool helpHeading: true; height: 40; width: 500; y: 300 }
        Button { objectName: "button"; text: "Go"; y: 400 }
    })");
    const HelpTextPlacement::Content content = HelpTextPlacement::visibleContent(screen);
    const auto sceneRect = [this](const char *name, QRectF local) { return find(name)->mapRectToScene(local); };
    const QQuickItem *field = find("field");

    // The rule is the lowest 2 pixels of the field.
    EXPECT_TRUE(content.all.contains(sceneRect("field", {0, field->height() - 2, field->width(), 2})))
        << "the field's rule, though its text input clips to its text's bounds";
    EXPECT_TRUE(content.all.contains(sceneRect("rule", {0, 0, 500, 2})));
    // The item draws nothing itself; its helpHeading property makes its whole area count as a
    // heading.
    EXPECT_EQ(content.headings, QList{sceneRect("titles", {0, 0, 500, 40})});
    EXPECT_EQ(content.texts.size(), 2) << "the field's and the button's";
    EXPECT_TRUE(content.all.contains(content.headings.constFirst()));
    const QQuickItem *button = find("button");
    EXPECT_EQ(content.controls, QList{sceneRect("button", button->boundingRect())}) << "with its label";
    EXPECT_TRUE(content.all.contains(content.controls.constFirst()));
    for (const QRectF &found : content.all) {
        // This band from 140 to 270 holds the transparent line at 150 and the tinted area from 200
        // to 260, so neither may turn up in the list.
        EXPECT_FALSE(found.intersects(screen->mapRectToScene({0, 140, 600, 130})))
            << "neither a clear line nor a ground is content";
    }
}

TEST_F(HelpContentTest, TheTextsThatAnItemPaintsCountAsTextsAndAGroundLeavesThemWhole)
{
    /// Paints texts, as a chart paints the labels of its axes.
    struct PaintedLabels : PaintedItem
    {
        QList<QRectF> labels;
        // Painting is left empty because the labels are taken from paintedTexts() and not from
        // pixels.
        void paint(QPainter *) override {}
        QList<QRectF> paintedTexts() const override { return labels; }
    };
    QQuickItem *screen = load("Item { width: 900; height: 700 }");
    PaintedLabels chart;
    // Sets the visual parent without handing over ownership; the chart stays a local object and
    // leaves the screen when it is destroyed.
    chart.setParentItem(screen);
    chart.setSize({900, 700});
    // Where a ground over the bubble's place would cut it; one half out of the chart; one wholly out of it.
    const QRectF label(300, 150, 30, 15);
    chart.labels = {label, {-10, 200, 20, 15}, {-40, 300, 20, 15}};

    const HelpTextPlacement::Content content = HelpTextPlacement::visibleContent(screen);
    // Labels are cut to the chart's bounds. The one from -10 to 10 keeps its right half, 0 to 10,
    // and the one that ends at -20 is dropped.
    const QList<QRectF> inScene{chart.mapRectToScene(label), chart.mapRectToScene({0, 200, 10, 15})};
    EXPECT_EQ(content.texts, inScene) << "as far as the chart shows them";
    for (const QRectF &text : inScene)
        EXPECT_TRUE(content.all.contains(text));

    HelpPage page({.labelX = 100, .labelY = 100}, {.room = {0, 0, 900, 700}, .screen = content});
    page.setTextHeight(60);
    ASSERT_TRUE(page.isTextBacked()) << "over the chart";
    // The label begins at x 300, where the text at its first place ends, so there the ground's
    // margin alone would cut it. A ground that misses the label and one that covers it completely
    // are both accepted.
    const QRectF ground = page.textBlock() + (QMarginsF() + HelpTextPlacement::GROUND_MARGIN);
    EXPECT_TRUE(!ground.intersects(inScene.first()) || ground.contains(inScene.first())) << "the label stays whole";
}
