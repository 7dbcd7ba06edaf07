#include "support/QuickTest.h"
#include "support/ScopedTest.h"

#include "ui/help/HelpOverlay.h"
#include "ui/help/HelpTextPlacement.h"

#include <QSignalSpy>

using HelpTest = ScopedTest;
using HelpContentTest = QuickTest;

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

TEST_F(HelpTest, AHelpTextMovesTheLeastThatClearsTheScreensTextsAndStaysOnTheScreen)
{
    const QRectF room(0, 0, 900, 700);
    const QRectF block(100, 100, 200, 60);
    const struct
    {
        const char *name;
        QList<QRectF> texts;
        std::optional<QPointF> move;
    } cases[] = {
        {"clear where it is", {{100, 200, 200, 20}}, QPointF()},
        {"a line under its bottom edge", {{100, 150, 300, 20}}, QPointF(0, -24)},
        {"a column at its left end", {{80, 0, 40, 700}}, QPointF(32, 0)},
        {"the top edge of the room keeps it from going up", {{100, 20, 300, 120}}, QPointF(0, 52)},
        {"no room within reach", {{0, 0, 900, 700}}, std::nullopt},
    };
    for (const auto &test : cases)
        EXPECT_EQ(HelpTextPlacement::clearingMove(block, test.texts, room), test.move) << test.name;
}

TEST_F(HelpTest, APageTextKeepsClearOfTheScreenOrHasAGroundWhereNothingIsClear)
{
    const HelpDataVO bubble{.labelX = 100, .labelY = 100};
    HelpPage moved(bubble, {.room = {0, 0, 900, 700}, .screenTexts = {{100, 150, 300, 20}}});
    moved.setTextHeight(60);
    EXPECT_EQ(moved.textBlock(), QRectF(100, 76, 200, 60));
    EXPECT_FALSE(moved.isTextBacked());

    HelpPage backed(bubble, {.room = {0, 0, 900, 700}, .screenTexts = {{0, 0, 900, 700}}});
    backed.setTextHeight(60);
    EXPECT_EQ(backed.textBlock(), QRectF(100, 100, 200, 60)) << "where the bubble puts it";
    EXPECT_TRUE(backed.isTextBacked());

    HelpPage keepsHeading(
        bubble, {.room = {0, 0, 900, 700}, .screenTexts = {{0, 0, 900, 700}}, .headings = {{0, 130, 900, 40}}});
    keepsHeading.setTextHeight(60);
    EXPECT_EQ(keepsHeading.textBlock(), QRectF(100, 52, 200, 60)) << "its ground leaves the titles in sight";
    EXPECT_TRUE(keepsHeading.isTextBacked());
}

TEST_F(HelpTest, AGroundedTextLeavesTheControlsAroundItsRingInSightWhereAPlaceNearAllows)
{
    // A menu of tiles with the ring on the first, on a screen where every place near covers some text.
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
        {"below the tiles beside the ring", {second, third, farAway}, {258, 276, 200, 100}},
        {"where no place near leaves them clear, only the ring is", {{0, 0, 900, 700}}, {258, 120, 200, 100}},
    };
    for (const auto &test : cases) {
        HelpPage page(bubble, {.room = {0, 0, 900, 700},
                               .screenTexts = QList<QRectF>{{0, 0, 900, 700}} + test.controls,
                               .controls = test.controls});
        page.setTextHeight(100);
        EXPECT_TRUE(page.isTextBacked()) << test.name;
        EXPECT_EQ(page.textBlock(), test.block) << test.name;
    }
}

TEST_F(HelpTest, APageUnderWhichTheScreenScrollsIsPlacedByWhatLiesThereOnceItHasScrolled)
{
    QList<double> scrolls;
    HelpOverlay overlay;
    QObject::connect(&overlay, &HelpOverlay::helpPageChanged, &overlay,
                     [&](double position) { scrolls.append(position); });
    overlay.setBubbles({{.labelX = 100, .labelY = 100}, {.labelX = 100, .labelY = 100, .scrollPosition = 300}}, [&] {
        // Before the scroll a text lies under the second page's place; after it, a rule.
        const QRectF under = scrolls.isEmpty() ? QRectF(100, 150, 300, 20) : QRectF(100, 170, 300, 2);
        return HelpPage::Surroundings{.room = {0, 0, 900, 700}, .screenTexts = {under}};
    });
    auto *second = qobject_cast<HelpPage *>(overlay.dataProvider().at(1));
    ASSERT_TRUE(second);
    second->setTextHeight(60);
    EXPECT_EQ(second->textBlock().topLeft(), QPointF(100, 100)) << "not measured before the screen scrolls";

    overlay.setVisible(true);
    overlay.onNextButtonClick();
    clock().advanceFrames(30);
    ASSERT_EQ(scrolls.value(0), 300);
    EXPECT_EQ(second->textBlock().topLeft(), QPointF(100, 96));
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

    EXPECT_TRUE(content.all.contains(sceneRect("field", {0, field->height() - 2, field->width(), 2})))
        << "the field's rule, though its text input clips to its text's bounds";
    EXPECT_TRUE(content.all.contains(sceneRect("rule", {0, 0, 500, 2})));
    EXPECT_EQ(content.headings, QList{sceneRect("titles", {0, 0, 500, 40})});
    EXPECT_TRUE(content.all.contains(content.headings.constFirst()));
    const QQuickItem *button = find("button");
    EXPECT_EQ(content.controls, QList{sceneRect("button", button->boundingRect())}) << "with its label";
    EXPECT_TRUE(content.all.contains(content.controls.constFirst()));
    for (const QRectF &found : content.all) {
        EXPECT_FALSE(found.intersects(screen->mapRectToScene({0, 140, 600, 130})))
            << "neither a clear line nor a ground is content";
    }
}
