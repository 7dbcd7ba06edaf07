/*
 * Drives the chart items as a user would, by data, size and taps, and checks the callouts,
 * selection, labels and paging that follow. Taps are aimed with positions from a chart's own
 * scene, turned into item coordinates by mapFromScene, so a chart needs its size and data first.
 * The popup tests start from a small chart's rows and move the window of days. The last test
 * compares what ChartPainter has painted with the scene.
 */
#include "charts/ChartSamples.h"
#include "charts/geometry/Axis.h"
#include "charts/popup/ChartPopups.h"
#include "charts/view/ChartPainter.h"
#include "charts/view/DoseDetailedChart.h"
#include "support/QuickTest.h"

namespace {

class ChartsTest : public QuickTest
{
protected:
    /// Taps an item, and gives the callout's title and values. No string table is loaded, so keys stand for texts.
    static QString calloutOf(BaseChart &chart, qsizetype item)
    {
        // The size comes first because the scene's hit areas depend on it, and selection must be
        // on or the tap does nothing. If the tap opens no callout, value() throws and the test
        // fails here.
        chart.setSize({700, 400});
        chart.setItemSelectionEnabled(true);
        chart.tap(chart.mapFromScene(chart.scene().items.at(item).hitArea.center()));
        QStringList texts{chart.callout().value().content.title};
        for (const CalloutContent::Row &row : chart.callout()->content.rows)
            texts.append(row.value);
        return texts.join(' ');
    }

    static ValueList levelRows(int first, int last)
    {
        // The rows run from the last day back to the first, so charts get them newest first.
        ValueList rows;
        for (int day = last; day >= first; --day)
            rows.append(Record{{"treatmentDay", day}, {"avgVal", 4}, {"minRef", 3.2}, {"maxRef", 5.456}});
        return rows;
    }

    static std::unique_ptr<GameGraphPopup> popupOf(const ValueList &rows)
    {
        // The small chart is gone when this function returns, so the popup can only go on with
        // what it took during setExtData.
        GameChart small;
        small.setDataProvider(rows);
        auto popup = std::make_unique<GameGraphPopup>();
        popup->setExtData(&small);
        return popup;
    }
};

TEST_F(ChartsTest, NoDayLabelRunsPastTheChartsEdge)
{
    LineChart line;
    line.setDataProvider({Record{{"x", 1}, {"y", 3}}, Record{{"x", 12}, {"y", 5}}});
    line.setSize({300, 200});
    for (const qreal right : {10.0, 0.0}) {
        // With little or no room on the right, the label 12 has to move inwards to end within 300.
        // The label 9 must stay exactly at its day, which shows that only the last one gives way.
        line.setCanvasPaddings({50, 40, right, 50});
        const ChartScene &scene = line.scene();
        ASSERT_EQ(textOf(scene.xLabels), "0 3 6 9 12");
        const ChartLabel &last = scene.xLabels.last();
        EXPECT_LE(line.mapFromScene(last.centre).x() + Axis::labelWidth(last.text) / 2, 300) << right;
        EXPECT_DOUBLE_EQ(scene.xLabels[3].centre.x(), scene.xOf(9, scene.canvasWidth)) << right;
    }
}

TEST_F(ChartsTest, CalloutsWriteTheirNumbers)
{
    LineChart line;
    line.setPopupTitle("Memory");
    // A null value makes no item, so item 0 is the second record, with x 2.
    line.setDataProvider({Record{{"x", 1}, {"y", nullptr}}, Record{{"x", 2}, {"y", 12}}});
    EXPECT_EQ(calloutOf(line, 0), "Memory 12.0 2");

    IndexChart index;
    index.setDataProvider({Record{{"x", 3}, {"y", 80.25}}});
    EXPECT_EQ(calloutOf(index, 0), "Index 80.3 3");

    TrainingTimeChart time;
    time.setAdditionalYFieldName("pause");
    // The last value is the sum of both fields: 0.5 + 12.1 = 12.6 is written as 13min, and 0.5
    // alone as <1min. A record without a pause counts as 20 + 0.
    time.setDataProvider({Record{{"x", 1}, {"y", 0.5}, {"pause", 12.1}}, Record{{"x", 2}, {"y", 20}}});
    EXPECT_EQ(calloutOf(time, 0), "ActiveTime 1 <1min 13min");
    EXPECT_EQ(calloutOf(time, 1), "ActiveTime 2 20min 20min");

    GameChart levels;
    levels.setDataProvider(levelRows(12, 12));
    EXPECT_EQ(calloutOf(levels, 0), "HighLowLevel 5.46 3.2 12");

    DoseDetailedChart detail;
    QList<SessionVO> trials = trialsOf(14, 2);
    trials[1].errorLevel = 2;
    detail.setDataProvider(trials);
    EXPECT_EQ(calloutOf(detail, 1), "MissedTrial 2 3 10:00:20");
}

TEST_F(ChartsTest, ACalloutOpensTowardsTheRoomAndGoesWithTheData)
{
    GameChart chart;
    chart.setDataProvider(levelRows(1, 20));
    calloutOf(chart, 0);
    EXPECT_EQ(chart.callout()->direction, ChartCallout::ARROW_RIGHT);
    calloutOf(chart, 19);
    EXPECT_EQ(chart.callout()->direction, ChartCallout::ARROW_LEFT);

    // Setting equal rows again still closes the callout.
    chart.setDataProvider(levelRows(1, 20));
    EXPECT_FALSE(chart.callout());
    chart.setItemSelectionEnabled(false);
    chart.tap(chart.mapFromScene(chart.scene().items.first().hitArea.center()));
    EXPECT_FALSE(chart.callout());
}

TEST_F(ChartsTest, TheBubbleNeedsAnImprovement)
{
    LineChart chart;
    chart.setSize({260, 290});
    chart.setDataProvider({Record{{"x", 2}, {"y", 3}}});
    chart.setHighestValue("12%");
    EXPECT_EQ(chart.bubbleText(), "+12%");
    EXPECT_EQ(chart.bubbleTip(), QPointF(150, 83));
    chart.setHighestValue("-");
    EXPECT_EQ(chart.bubbleText(), "");
}

TEST_F(ChartsTest, OnlyAFingerMayMissAColumn)
{
    for (const bool mobile : {true, false}) {
        useDevice({.os = mobile ? OperatingSystem::Ios : OperatingSystem::Web});
        SessionChart chart;
        chart.setSize({860, 212});
        chart.setDataProvider(trialsOf(8, 20, 1500) + trialsOf(3, 20));
        const auto tapAt = [&](QPointF point) {
            chart.tap(chart.mapFromScene(point));
            // The selection is read after two frames, so that a tap has time to take effect.
            clock().advanceFrames(2);
            return chart.selectedId();
        };

        // The taps build on each other. The first hits the top of the canvas above the last
        // column, which only counts on the phone. The tap at -45, left of the canvas, leaves 3
        // selected, and tapping the icon of 3 then clears it. An id of 0 means no selection.
        EXPECT_EQ(tapAt({chart.scene().items.last().anchor.x(), 0}), mobile ? 8 : 0);
        EXPECT_EQ(tapAt(chart.scene().items.first().hitArea.center()), 3);
        EXPECT_EQ(tapAt({-45, 0}), 3);
        EXPECT_EQ(tapAt(chart.scene().icons.first().frame.center()), 0);
    }
}

TEST_F(ChartsTest, TheWindowPagesByItsOwnLength)
{
    const struct
    {
        DayRange days, start;
        QString steps;
        DayRange end;
    } cases[] = {{{1, 26}, {1, 26}, "<>", {1, 26}},  {{1, 26}, {5, 10}, "<", {1, 6}},
                 {{1, 26}, {5, 10}, ">>", {17, 22}}, {{1, 26}, {5, 10}, ">>>>", {21, 26}},
                 {{1, 26}, {2, 2}, "<<>", {2, 2}},   {{3, 20}, {3, 20}, "<", {1, 18}},
                 {{3, 20}, {3, 20}, "<>", {3, 20}}};
    // A step moves the window by its own length and stops at the edge without shrinking: 5-10 back
    // by 6 would be -1 to 4 and becomes 1-6. The lower edge is day 1 even if the data starts
    // later, so 3-20 goes back to 1-18, but going forward it ends at the last day, 20.
    for (const auto &[days, start, steps, end] : cases) {
        const auto popup = popupOf(levelRows(days.first, days.last));
        EXPECT_EQ(popup->window(), days);
        popup->setSpecifiedRange(start);
        for (const QChar step : steps)
            step == '<' ? popup->back() : popup->next();
        EXPECT_EQ(popup->rangeLabel(), QString("%1-%2 sessions").arg(end.first).arg(end.last));
        // Days of the window before the first row have nothing to show, so the expected rows start
        // at the data.
        EXPECT_EQ(popup->chart()->dataProvider(), levelRows(std::max(end.first, days.first), end.last));
    }

    // There is one row here, but its day is 0, and that leaves the popup without a range to label,
    // page or pick from.
    const auto empty = popupOf(levelRows(0, 0));
    empty->next();
    empty->openCallout();
    EXPECT_EQ(empty->rangeLabel(), "");
    EXPECT_FALSE(empty->calloutVisible());
}

TEST_F(ChartsTest, ThePickersDaysMeetButNeverCrossOrLeaveTheData)
{
    const auto popup = popupOf(levelRows(3, 5));
    popup->back();
    popup->openCallout();
    popup->rangeCallout()->commitValue();
    EXPECT_EQ(popup->window(), DayRange(1, 3));

    popup->openCallout();
    RangeNumericStepper &first = *popup->rangeCallout()->minDisplay();
    RangeNumericStepper &last = *popup->rangeCallout()->maxDisplay();
    EXPECT_FALSE(first.decrementEnabled());
    // Nine rounds are more than the days can take. The first day may not pass the last, and the
    // last may not pass day 5, so both end at 5 and only the first can still go down.
    for (int i = 0; i < 9; ++i) {
        first.increment();
        last.increment();
    }
    EXPECT_FALSE(first.incrementEnabled() || last.decrementEnabled() || last.incrementEnabled());
    popup->rangeCallout()->commitValue();
    EXPECT_EQ(popup->window(), DayRange(5, 5));
}

TEST_F(ChartsTest, ThePainterTellsWhereItsLabelsShow)
{
    DoseDetailedChart chart;
    chart.setSize({735, 300});
    chart.setDataProvider(trialsOf(14, 50));
    ChartPainter painter;
    painter.setSize(chart.size());
    painter.setChart(&chart);
    const ChartScene &scene = chart.scene();
    ASSERT_GT(scene.canvasWidth, scene.canvas.width() + 300) << "the trials scroll";
    // Label centres count from the canvas's corner, so the corner is added and the scroll taken
    // off to find the place in the painter. The y labels are looked up with a scroll of 0 even
    // after scrolling, because they must not move.
    const auto shownAt = [&](const ChartLabel &label, qreal scroll) {
        const QPointF centre = scene.canvas.topLeft() + label.centre - QPointF(scroll, 0);
        return std::ranges::any_of(painter.paintedTexts(),
                                   [&](const QRectF &text) { return QLineF(text.center(), centre).length() < 0.01; });
    };

    for (const ChartLabel &label : scene.yLabels)
        EXPECT_TRUE(shownAt(label, 0)) << label.text.toStdString();
    const ChartLabel &first = scene.xLabels.first();
    EXPECT_TRUE(shownAt(first, 0)) << "the first trial's number";

    chart.setScrollPosition(300);
    for (const ChartLabel &label : scene.yLabels)
        EXPECT_TRUE(shownAt(label, 0)) << "the y axis stays: " << label.text.toStdString();
    EXPECT_FALSE(shownAt(first, 300)) << "scrolled out of the chart";
    const auto middle = std::ranges::find_if(scene.xLabels, [&](const ChartLabel &label) {
        return std::abs(label.centre.x() - 300 - scene.canvas.width() / 2) < 10;
    });
    ASSERT_NE(middle, scene.xLabels.end());
    EXPECT_TRUE(shownAt(*middle, 300));
    for (const QRectF &text : painter.paintedTexts()) {
        EXPECT_TRUE(QRectF({}, chart.size()).contains(text));
        // Texts below the canvas are the x labels, which scroll and so must be cut at its right
        // edge.
        if (text.top() > scene.canvas.bottom()) {
            EXPECT_LE(text.right(), scene.canvas.right()) << "cut where the scrolling labels are";
        }
    }
}

} // namespace
