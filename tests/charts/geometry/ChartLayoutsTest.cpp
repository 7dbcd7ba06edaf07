/*
 * Checks the scenes that the chart layouts compute from points or trials: axis ranges, labels,
 * bars, dots and the areas that answer a tap. Each test hands a frame and its data to one of the
 * layout functions and compares the resulting geometry with positions worked out by hand. Most of
 * the expected numbers follow from the canvas size and the top of the value axis, so changing
 * either shifts them. Labels are compared as one joined text, and their positions with the items
 * they name.
 */
#include "charts/geometry/ChartLayouts.h"

#include "charts/ChartSamples.h"
#include "support/ScopedTest.h"
#include "ui/theme/Theme.h"

#include <numeric>

namespace {

class ChartLayoutsTest : public ScopedTest
{
protected:
    /// One column for each of those days, all equally high.
    static ChartPoints days(const QList<int> &numbers)
    {
        ChartPoints points;
        for (const int day : numbers)
            points.append({double(day), 10});
        return points;
    }

    // Day 0 is included, so a last day of 26 makes 27 columns.
    static ChartPoints daysUpTo(int last)
    {
        QList<int> numbers(last + 1);
        std::iota(numbers.begin(), numbers.end(), 0);
        return days(numbers);
    }

    // Only the size enters the expected positions, since a scene counts from the canvas's own top
    // left corner.
    ChartFrame frame{.canvas = {50, 40, 540, 200}};
};

TEST_F(ChartLayoutsTest, TheValueAxisEndsOnAWholeStepAndALineGetsHeadroom)
{
    // The axis ends on a multiple of four and never below 4. Columns may touch the top, so 16
    // keeps 16, while a line needs room above it: 12 goes to 16 and 13 already to 20.
    const struct
    {
        double largest, ofColumns, ofLine;
    } cases[] = {{0, 4, 4}, {0.5, 4, 4}, {9, 12, 12}, {12, 12, 16}, {13, 16, 20}, {16, 16, 20}, {17, 20, 24}};
    for (const auto &[largest, ofColumns, ofLine] : cases) {
        EXPECT_EQ(ChartLayouts::columns({{1, largest}}, frame).ranges.maxValueY, ofColumns) << largest;
        EXPECT_EQ(ChartLayouts::line({{1, largest}}, frame).ranges.maxValueY, ofLine) << largest;
    }
    EXPECT_EQ(textOf(ChartLayouts::line({{1, 12}}, frame).yLabels), "0 4 8 12 16");
    // The stacked height counts: 0.6 + 12.3 is 12.9 and needs 16, where the first value alone
    // would end at 4.
    EXPECT_EQ(ChartLayouts::columns({{1, 0.6, 12.3}}, frame).ranges.maxValueY, 16);
}

TEST_F(ChartLayoutsTest, TheDayAxisStartsAtZeroUnlessAskedOtherwise)
{
    const ChartPoints points{{3.7, 1}, {26.5, 1}};
    EXPECT_EQ(textOf(ChartLayouts::line(points, frame).xLabels), "0 5 10 15 20 25");
    // A single early day still gets an axis up to 4.
    EXPECT_EQ(ChartLayouts::line({{3, 1}}, frame).ranges.maxValueX, 4);

    frame.validateMinimum = true;
    // The range widens to whole days, 3.7 down to 3 and 26.5 up to 27, and five labels then stand
    // 24 / 4 = 6 apart.
    EXPECT_EQ(textOf(ChartLayouts::line(points, frame).xLabels), "3 9 15 21 27");
    EXPECT_EQ(textOf(ChartLayouts::line({{4, 1}}, frame).xLabels), "4");
}

TEST_F(ChartLayoutsTest, EveryChartPutsItsDayLabelsUnderTheDaysThatTheyName)
{
    const auto sessions = [](int first, int last) {
        ChartPoints points;
        for (int day = first; day <= last; ++day)
            points.append({.x = double(day), .y = 3, .low = 2, .high = 4});
        return points;
    };
    ChartFrame enlarged = frame;
    enlarged.validateMinimum = true;
    enlarged.window = {1, 10};
    const struct
    {
        ChartScene scene;
        ChartPoints points;
        const char *labels;
    } cases[] = {{ChartLayouts::levels(sessions(1, 10), enlarged), sessions(1, 10), "2 4 6 8 10"},
                 {ChartLayouts::line(sessions(1, 10), enlarged), sessions(1, 10), "2 4 6 8 10"},
                 {ChartLayouts::line(sessions(0, 26), frame), sessions(0, 26), "0 5 10 15 20 25"},
                 {ChartLayouts::levels(sessions(0, 26), frame), sessions(0, 26), "0 5 10 15 20 25"}};
    for (const auto &[scene, points, labels] : cases) {
        ASSERT_EQ(textOf(scene.xLabels), labels);
        for (const ChartLabel &label : scene.xLabels) {
            // Goes from the label's number to the point of that day and on to the item with that
            // point's index, so a label that is off by a fraction of a day fails.
            const auto day = std::ranges::find(points, label.text.toDouble(), &ChartPoint::x);
            ASSERT_NE(day, points.end());
            const ChartItemRenderer &item =
                *std::ranges::find(scene.items, day - points.begin(), &ChartItemRenderer::index);
            EXPECT_DOUBLE_EQ(label.centre.x(), item.anchor.x()) << labels << ": " << label.text.toStdString();
        }
    }
}

TEST_F(ChartLayoutsTest, AnExerciseOfASingleSessionShowsItsAverageWholeAtEitherEnd)
{
    // Low, average and high agree, so there is no range to show and the average needs a dot to be
    // seen.
    const ChartPoint once{.x = 21, .y = 5, .low = 5, .high = 5};
    ChartFrame enlarged = frame;
    enlarged.validateMinimum = true;
    enlarged.window = {21, 21};
    // Once on an axis from day 0, where the session stands at the far end, and once with a window
    // of just its own day.
    for (const ChartFrame &shown : {frame, enlarged}) {
        const ChartScene scene = ChartLayouts::levels({once}, shown);
        ASSERT_EQ(scene.dots.size(), 1);
        const ChartDot &dot = scene.dots.first();
        EXPECT_EQ(dot.centre, scene.items.first().anchor);
        // Even at an end of the canvas the dot lies whole within the chart's paddings.
        const qreal reach = dot.radius + dot.thickness / 2;
        EXPECT_TRUE(QRectF(0, 0, 540, 200)
                        .adjusted(-10, -10, 10, 10)
                        .contains(QRectF(dot.centre, dot.centre).adjusted(-reach, -reach, reach, reach)));
    }
    // With a second session the dots go.
    EXPECT_TRUE(ChartLayouts::levels({once, {.x = 22, .y = 6, .low = 6, .high = 6}}, frame).dots.isEmpty());
}

TEST_F(ChartLayoutsTest, EmptyChartsKeepTheirGrid)
{
    // Without data a line keeps labels on both axes, levels only those of the values, and columns
    // and trials none.
    const struct
    {
        ChartScene scene;
        const char *x, *y;
    } cases[] = {{ChartLayouts::line({}, frame), "0 1 2 3 4 5", "0 1 2 3 4"},
                 {ChartLayouts::columns({}, frame), "", ""},
                 {ChartLayouts::levels({}, frame), "", "0 1 2 3 4"},
                 {ChartLayouts::trials({}, frame), "", ""}};
    for (const auto &[scene, x, y] : cases) {
        EXPECT_EQ(textOf(scene.xLabels), x);
        EXPECT_EQ(textOf(scene.yLabels), y);
        EXPECT_EQ(scene.grid.size(), 5);
        EXPECT_TRUE(scene.bars.isEmpty() && scene.lines.isEmpty() && scene.items.isEmpty());
    }
}

TEST_F(ChartLayoutsTest, ALineHasItsBaselineItsPeakAndRoundHitAreas)
{
    const ChartScene scene = ChartLayouts::line({{1, 5}, {2, 8}, {3, Ecma::NaN}, {5, 9}, {10, 9}}, frame);

    // The point without a number gets no dot, but it keeps its place in the counting, so the point
    // of day 5 has index 3 below.
    ASSERT_EQ(scene.dots.size(), 4);
    EXPECT_DOUBLE_EQ(scene.bars.first().rect.top(), 200 - 200 * 8.0 / 12);
    // Days 5 and 10 both reach 9, and the earlier one is the peak: half of 540 across, and 200 -
    // 200 * 9 / 12 = 50 down.
    EXPECT_EQ(scene.peak, QPointF(270, 50));
    EXPECT_EQ(scene.itemAt({281, 50})->index, 3);
    // The point is at 270, 50. A tap 11 to its side hits, but 10 across and 10 down is about 14
    // away and misses, which a square area would have taken.
    EXPECT_FALSE(scene.itemAt({280, 60}));
    // A line that never leaves zero has no peak.
    EXPECT_FALSE(ChartLayouts::line({{1, 0}, {2, 0}}, frame).peak);
}

TEST_F(ChartLayoutsTest, ColumnLabelsStandUnderTheDaysThatTheyName)
{
    ChartFrame enlarged = frame;
    enlarged.validateMinimum = true;
    // Returns a copy, so the next call does not change the frames already in the table.
    const auto window = [&](int first, int last) {
        enlarged.window = {first, last};
        return enlarged;
    };
    const struct
    {
        ChartPoints points;
        ChartFrame frame;
        // Labels depend on the range and not on which days have a column: with only days 0 and 8,
        // the labels 2, 4 and 6 stand over empty places.
        const char *labels;
    } cases[] = {{daysUpTo(26), frame, "0 5 10 15 20 25"},
                 {daysUpTo(6), frame, "0 2 4 6"},
                 {days({0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16}), frame, "0 4 8 12 16"},
                 {days({0, 8}), frame, "0 2 4 6 8"},
                 {days({9, 10}), window(9, 10), "9 10"},
                 {days({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), window(1, 12), "2 4 6 8 10 12"},
                 {days({3, 4, 5}), window(3, 5), "3 4 5"}};
    for (const auto &[points, shown, labels] : cases) {
        const ChartScene scene = ChartLayouts::columns(points, shown);
        EXPECT_EQ(textOf(scene.xLabels), QString(labels));
        const qreal width = scene.bars.first().rect.width();
        for (const ChartLabel &label : scene.xLabels) {
            // Under its day's column, or where that column would stand.
            const double day = label.text.toDouble();
            // Columns lie whole within the canvas, so their left edges share the canvas less one
            // column, and half a width leads to the centre. Scaling over the full canvas, as for a
            // line, would shift the labels away from the columns towards both ends.
            EXPECT_DOUBLE_EQ(label.centre.x(), scene.xOf(day, scene.canvasWidth - width) + width / 2) << labels;
            if (const auto column = std::ranges::find(points, day, &ChartPoint::x); column != points.end()) {
                EXPECT_DOUBLE_EQ(label.centre.x(), scene.items[column - points.begin()].anchor.x()) << labels;
            }
        }
    }
    // 27 days share 540, and a column takes half of its day's 20.
    EXPECT_DOUBLE_EQ(ChartLayouts::columns(daysUpTo(26), frame).bars.first().rect.width(), 540.0 / 54);
}

TEST_F(ChartLayoutsTest, ThePauseStandsOnTopAndAnEmptyDayTakesNoTap)
{
    // The stack of 20 + 5 puts the axis end at 28, so with this height one unit is 10 high.
    frame.canvas.setHeight(280);
    const ChartScene scene = ChartLayouts::columns({{0, 0}, {4, 20, 5}}, frame);

    ASSERT_EQ(scene.bars.size(), 3);
    // The pause's bar covers the whole stack of 25 and comes first; the active bar of 20 is drawn
    // over it and leaves the upper 50 visible. Swapping the two would hide the active time.
    EXPECT_EQ(scene.bars[1].rect, QRectF(486, 30, 54, 250));
    EXPECT_EQ(scene.bars[1].ink.color(), Theme::secondSeries());
    EXPECT_EQ(scene.bars[2].rect, QRectF(486, 80, 54, 200));
    // The column begins at 486, so the area that takes a tap is wider than the column.
    EXPECT_EQ(scene.itemAt({460, 35})->index, 1);
    EXPECT_FALSE(scene.itemAt({27, 280}));
}

TEST_F(ChartLayoutsTest, LevelsSpanAtLeastFourDaysOrTheChosenWindow)
{
    // Days 20 and 22 are stretched to 20 to 24, which makes a day 135 wide and puts day 20 at the
    // left edge. The high of 7.3 ends the axis at 8, so a level is 25 high.
    const ChartPoints points{{.x = 20, .y = 5, .low = 4, .high = 7.3}, {.x = 22, .y = 6, .low = 6, .high = 6}};
    frame.validateMinimum = true;
    const ChartScene scene = ChartLayouts::levels(points, frame);
    EXPECT_EQ(textOf(scene.xLabels), "20 21 22 23 24");
    EXPECT_EQ(scene.ranges.maxValueY, 8);
    // Centred on x = 0, so half of the bar lies left of the canvas. It runs from 200 - 7.3 * 25 =
    // 17.5 down to 200 - 4 * 25 = 100.
    EXPECT_EQ(scene.bars.first().rect, QRectF(-540.0 / 110, 17.5, 540.0 / 55, 82.5));
    // The anchor is at the average, 200 - 5 * 25 = 75, wherever on the bar the tap falls.
    EXPECT_EQ(scene.itemAt({9, 20})->anchor, QPointF(0, 75));
    // Day 22 has its average exactly here, but with low equal to high it takes no tap.
    EXPECT_FALSE(scene.itemAt({270, 50}));

    frame.window = {17, 25};
    EXPECT_EQ(textOf(ChartLayouts::levels(points, frame).xLabels), "17 19 21 23 25");
    // A line needs two sessions.
    EXPECT_TRUE(ChartLayouts::levels(points.first(1), frame).lines.isEmpty());
}

TEST_F(ChartLayoutsTest, ATilesTrialsStandByTheirNumbersInTheColoursOfTheirResults)
{
    QList<SessionVO> trials = trialsOf(14, 3);
    const double levels[] = {2, 3, 5};
    const QRgb colors[] = {0x009588, 0xFFC108, 0xBB4343};
    for (int i = 0; i < 3; ++i) {
        trials[i].trialLevel = levels[i];
        // The result chooses the bar's colour, not the colour that the trial carries for its
        // exercise.
        trials[i].errorLevel = i;
    }
    const ChartScene scene = ChartLayouts::trials(trials, frame);
    for (int i = 0; i < 3; ++i) {
        // The number axis reaches at least 4, so three trials stand 540 / 4 = 135 apart. The top
        // level 5 ends the value axis at 8, which makes a level 25 high.
        EXPECT_EQ(scene.bars[i].rect, QRectF(135 * (i + 1) - 10, 200 - 25 * levels[i], 20, 25 * levels[i]));
        EXPECT_EQ(scene.bars[i].ink.color(), QColor::fromRgb(colors[i]));
    }

    frame.canvas.setWidth(132);
    // Ten trials end the number axis at 10, so the last bar is centred on the right edge, 132, and
    // reaches 3 beyond it. Level 3 on an axis to 4 is 150 high.
    EXPECT_EQ(ChartLayouts::trials(trialsOf(14, 10), frame).bars.last().rect, QRectF(129, 50, 6, 150));
}

} // namespace
