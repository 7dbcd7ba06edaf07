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
        // Never fewer than three, where the count asked or its nearest step would leave one or two.
        {1, 12, 4, "2 4 6 8 10 12"},
        {2, 12, 4, "2 4 6 8 10 12"},
        {6, 17, 4, "6 8 10 12 14 16"},
        {0, 15, 3, "0 5 10 15"},
        {1, 3, 2, "1 2 3"},
        {0, 8, 1, "0 2 4 6 8"},
        // Two sessions are both named, one session is.
        {9, 10, 1, "9 10"},
        {20, 21, 1, "20 21"},
        {1, 1, 2, "1"},
        {0, 0, 5, ""},
    };
    for (const auto &[min, max, count, texts] : cases) {
        frame.horizontalLabelsCount = count;
        const ChartScene scene = Axis::emptyScene(frame, {.minValueX = min, .maxValueX = max, .maxValueY = 4});
        EXPECT_EQ(textOf(scene.xLabels), QString(texts)) << min << " to " << max;
        for (const ChartLabel &label : scene.xLabels) {
            // A range of a single number has it in the middle.
            const double share = max > min ? (label.text.toDouble() - min) / (max - min) : 0.5;
            EXPECT_DOUBLE_EQ(label.centre.x(), 540 * share)
                << label.text.toStdString() << " of " << min << " to " << max;
        }
    }
}

TEST_F(AxisTest, EveryDayRangeGetsLabelsEnoughInEqualWholeSteps)
{
    QHash<QString, qreal> widths;
    const auto widthOf = [&widths](const QString &text) {
        if (!widths.contains(text))
            widths.insert(text, Axis::labelWidth(text));
        return widths[text];
    };
    const auto expectReadable = [&](int first, int last, int count) {
        const qreal width = frame.canvas.width();
        ChartScene scene{.canvas = frame.canvas,
                         .canvasWidth = width,
                         .ranges = {.minValueX = double(first), .maxValueX = double(last), .maxValueY = 4}};
        scene.xLabels = Axis::xLabels(scene, count);
        const std::string range = std::to_string(first) + "-" + std::to_string(last) + " asking "
                                  + std::to_string(count) + " at " + std::to_string(int(width)) + ": "
                                  + textOf(scene.xLabels).toStdString();
        QList<double> values;
        qreal right = -width;
        for (const ChartLabel &label : scene.xLabels) {
            values.append(label.text.toDouble());
            EXPECT_EQ(values.last(), std::round(values.last())) << range;
            EXPECT_DOUBLE_EQ(label.centre.x(), width * (values.last() - first) / (last - first)) << range;
            // Clear of the label before it by a blank.
            const qreal half = widthOf(label.text) / 2;
            EXPECT_GE(label.centre.x() - half, right + widthOf(" ")) << range;
            right = label.centre.x() + half;
        }
        if (last - first == 1) {
            EXPECT_EQ(values, QList<double>({double(first), double(last)})) << range;
            return;
        }
        ASSERT_GE(values.size(), 3) << range;
        EXPECT_LE(values.size(), std::max(7, count + 3)) << range;
        EXPECT_GE(values.first(), first) << range;
        EXPECT_LE(values.last(), last) << range;
        const double step = values[1] - values[0];
        for (qsizetype i = 1; i < values.size(); ++i)
            EXPECT_EQ(values[i] - values[i - 1], step) << range;
        // The count's own labels from end to end, or a round step.
        const bool own = values.size() == count && values.first() == first && values.last() == last;
        const double power = std::pow(10, std::floor(std::log10(step)));
        EXPECT_TRUE(own || step == power || step == 2 * power || step == 5 * power) << range;
    };
    // A column chart asks for one to four labels by its number of columns, five beyond twelve, and two where its
    // range is a single day; the line, level and trial charts ask for five. An enlarged chart, 640 wide, shows any of
    // its days; a small one starts at day 0, and is at its narrowest a small column chart (199) or, where it asks for
    // five, an exercise's tile (131).
    for (const int count : {1, 2, 3, 4, 5}) {
        for (int last = 1; last <= 180; ++last) {
            frame.canvas.setWidth(count < 5 ? 199 : 131);
            expectReadable(0, last, count);
            frame.canvas.setWidth(640);
            for (int first = 0; first <= 60 && first < last; ++first)
                expectReadable(first, last, count);
            if (HasFatalFailure())
                return;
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
