#include "charts/geometry/Axis.h"

#include "charts/ChartSamples.h"
#include "support/ScopedTest.h"

namespace {

class AxisTest : public ScopedTest
{
protected:
    ChartFrame frame{.canvas = {50, 40, 540, 200}};
};

TEST_F(AxisTest, DayLabelsStepEvenlyAndEachStandsUnderItsNumber)
{
    const struct
    {
        double min, max;
        int count;
        const char *texts;
    } cases[] = {
        // Whole equal steps from end to end stay.
        {0, 28, 5, "0 7 14 21 28"},
        {0, 20, 5, "0 5 10 15 20"},
        {21, 25, 5, "21 22 23 24 25"},
        {0, 12, 5, "0 3 6 9 12"},
        {0, 6, 4, "0 2 4 6"},
        // Elsewhere one, two or five times a power of ten, as near to the count as such steps come.
        {0, 5, 5, "0 1 2 3 4 5"},
        {1, 10, 5, "2 4 6 8 10"},
        {0, 15, 5, "0 5 10 15"},
        {0, 21, 5, "0 5 10 15 20"},
        {0, 26, 5, "0 5 10 15 20 25"},
        {0, 46, 5, "0 10 20 30 40"},
        {1, 46, 5, "10 20 30 40"},
        {3, 5, 5, "3 4 5"},
        {0, 250, 5, "0 50 100 150 200 250"},
        {1, 1, 2, "1"},
        {0, 0, 5, ""},
    };
    for (const auto &[min, max, count, texts] : cases) {
        frame.horizontalLabelsCount = count;
        const ChartScene scene = Axis::emptyScene(frame, {.minValueX = min, .maxValueX = max, .maxValueY = 4});
        EXPECT_EQ(textOf(scene.xLabels), texts) << min << " to " << max;
        for (const ChartLabel &label : scene.xLabels) {
            // A range of a single number has it in the middle.
            const double share = max > min ? (label.text.toDouble() - min) / (max - min) : 0.5;
            EXPECT_DOUBLE_EQ(label.centre.x(), 540 * share)
                << label.text.toStdString() << " of " << min << " to " << max;
        }
    }
}

TEST_F(AxisTest, EachValueLabelStandsOnTheGridLineOfItsNumber)
{
    const ChartScene scene = Axis::emptyScene(frame, {.maxValueX = 26, .maxValueY = 16});
    ASSERT_EQ(textOf(scene.yLabels), "0 4 8 12 16");
    ASSERT_EQ(scene.grid.size(), 5);
    for (qsizetype i = 0; i < scene.yLabels.size(); ++i)
        EXPECT_DOUBLE_EQ(scene.yLabels[i].centre.y() + 2, scene.grid[scene.grid.size() - 1 - i].rect.top());
}

} // namespace
