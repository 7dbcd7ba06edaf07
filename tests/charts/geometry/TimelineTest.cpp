/*
 * Lays sample trials out in time and compares the resulting pixels with worked-out numbers, first
 * on SessionTimeline and SessionChartRangeVO and then on the scenes ChartLayouts builds for a day
 * and for the detail. Where the timeline is asked directly, timesOf reduces the trials to bare
 * times. SampleRange sets up one range by hand for the label test, without a timeline. The last
 * test feeds in random times and checks only that widths and positions stay usable.
 */
#include "charts/ChartSamples.h"
#include "charts/geometry/ChartLayouts.h"
#include "charts/geometry/SessionTimeline.h"
#include "support/ScopedTest.h"

#include <QRandomGenerator>

namespace {

// A day may squeeze its columns to 4 pixels and overlay them, and its canvas is expected to keep
// the given width. The detail needs 20 pixels a column and lets the canvas grow instead, from 625
// to 861 further down.
constexpr SessionTimeline::Options DAY{.minColumnWidth = 4, .allowColumnOverlaying = true};
constexpr SessionTimeline::Options DETAIL{.minColumnWidth = 20};

QList<double> timesOf(const QList<SessionVO> &trials)
{
    QList<double> times;
    for (const SessionVO &trial : trials)
        times.append(double(trial.dateTime.toMSecsSinceEpoch()));
    return times;
}

/// A range with a trial at each end, whose smallest step is 20 seconds.
struct SampleRange
{
    SampleRange(double pixels, QTime start, int seconds)
    {
        // Both times must be set before the range is built from them; the optional puts that off
        // until here.
        trials[0].time = double(QDateTime({2017, 3, 5}, start).toMSecsSinceEpoch());
        trials[1].time = trials[0].time + 1000.0 * seconds;
        range.emplace(RangeVO{0, pixels}, trials, SessionChartRangeVO::Spacing{10, 20'000, true});
    }

    TrialPlace trials[2];
    std::optional<SessionChartRangeVO> range;
};

std::vector<double> positionsOf(const QList<SessionChartLabelStateVO> &labels)
{
    std::vector<double> positions;
    for (const SessionChartLabelStateVO &label : labels)
        positions.push_back(label.position);
    return positions;
}

class TimelineTest : public ScopedTest
{
protected:
    const ChartFrame day{.canvas = {50, 5, 800, 160}};
    const ChartFrame detail{.canvas = {50, 40, 625, 190}};
};

TEST_F(TimelineTest, BreaksAreCutAndTheRestIsStretchedToTheWidth)
{
    // Twelve trials 20 seconds apart last 220 seconds, so the second group follows a break of 140
    // seconds, and the third, counted from 580, one of 920.
    const QList<SessionVO> trials = trialsOf(3, 12) + trialsOf(7, 12, 220 + 140) + trialsOf(8, 12, 580 + 920);
    const SessionTimeline timeline(timesOf(trials), 800, DAY);

    const QList<SessionChartRangeVO> &ranges = timeline.ranges();
    ASSERT_EQ(ranges.size(), 3);
    for (int i = 1; i < 3; ++i) {
        // Both breaks shrink to 60 pixels, however long they were, with the gap's mark in the
        // middle. Trial 12 * i is the first after break i.
        EXPECT_NEAR(ranges[i].sizeRange().start - ranges[i - 1].sizeRange().end, 60, 1e-6);
        EXPECT_NEAR(timeline.trials()[size_t(12 * i)].chartX, ranges[i].sizeRange().start, 1e-6);
        EXPECT_NEAR(timeline.chartGaps()[i - 1], ranges[i].sizeRange().start - 30, 1e-6);
    }
    EXPECT_NEAR(ranges.last().sizeRange().end, 799, 0.01);
    EXPECT_NEAR(timeline.columnWidth(), 17.86, 0.005);
    EXPECT_EQ(timeline.canvasWidth(), 800);
    // Two ends, and four points for each zig-zag.
    EXPECT_EQ(ChartLayouts::sessionDay(trials, day).lines.first().points.size(), 10);
}

TEST_F(TimelineTest, FewTrialsGetTheWidestColumns)
{
    const ChartScene none = ChartLayouts::sessionDay({}, day);
    EXPECT_EQ(none.canvas, day.canvas);
    EXPECT_EQ(none.grid.size(), 4);
    EXPECT_TRUE(none.xLabels.isEmpty() && none.yLabels.isEmpty());

    for (const int count : {1, 3}) {
        // A step of 0 puts all trials at one moment, so there is no time span to scale by.
        const ChartScene oneMoment = ChartLayouts::sessionDay(trialsOf(3, count, 0, 0), day);
        EXPECT_EQ(oneMoment.bars.last().rect.left(), 0);
        EXPECT_EQ(oneMoment.bars.last().rect.width(), 45);
        EXPECT_EQ(textOf(oneMoment.xLabels), "10:00 " + QLocale().monthName(3, QLocale::ShortFormat) + " 5");
        EXPECT_EQ(oneMoment.lines.first().points.size(), 2);
    }

    const ChartScene two = ChartLayouts::sessionDay(trialsOf(3, 2), day);
    EXPECT_NEAR(two.bars.last().rect.left(), 400, 1);
    EXPECT_EQ(two.lines.first().points.size(), 2);
}

TEST_F(TimelineTest, IconsFloatAboveTheirColumnsAndMakeWayForEachOther)
{
    const ChartScene apart = ChartLayouts::sessionDay(trialsOf(3, 5, 0, 10, 2) + trialsOf(7, 5, 1200, 10, 4), day);
    ASSERT_EQ(apart.icons.size(), 2);
    EXPECT_EQ(apart.icons[0].frame.bottom(), apart.bars.first().rect.top() - 6) << "6 above its own columns";
    EXPECT_EQ(apart.icons[1].frame.bottom(), apart.bars.last().rect.top() - 6);

    // Three exercises of one tall trial each crowd in beside other tall trials; exercise 1000 has no picture.
    const QList<SessionVO> trials = trialsOf(1000, 60, 0, 10, 8) + trialsOf(3, 1, 600, 10, 8)
                                    + trialsOf(7, 1, 610, 10, 8) + trialsOf(8, 1, 620, 10, 8);
    // The 7 picks out one exercise, which keeps its own colour while the others turn grey. The
    // icons belong to neighbouring columns at 600, 610 and 620 seconds, at the right end, so they
    // cannot all stay centred.
    const ChartScene crowded = ChartLayouts::sessionDay(trials, day, 7);
    ASSERT_EQ(crowded.icons.size(), 3);
    EXPECT_GT(crowded.canvas.top(), 5 + 45) << "the columns give up room to the icons";
    for (qsizetype i = 0; i < crowded.icons.size(); ++i) {
        const QRectF icon = crowded.icons[i].frame;
        EXPECT_GE(icon.top() + crowded.canvas.top(), day.canvas.top()) << i;
        EXPECT_TRUE(std::ranges::none_of(crowded.bars, [&](const auto &bar) { return bar.rect.intersects(icon); }))
            << i;
        for (qsizetype j = 0; j < i; ++j)
            EXPECT_FALSE(crowded.icons[j].frame.intersects(icon)) << j << " and " << i;
    }
    EXPECT_EQ(crowded.icons[2].frame.right(), 800);

    EXPECT_EQ(crowded.icons[1].ring.color(), QColor::fromRgb(7));
    EXPECT_EQ(crowded.icons[0].ring.color(), QColor::fromRgb(0x999999));
    EXPECT_EQ(crowded.bars.first().ink.color(), QColor::fromRgb(0x999999));
}

TEST_F(TimelineTest, TheDetailKeepsItsColumnsApart)
{
    // Twelve steps of 52 take 624 of the 625 pixels, and each bar leaves 2 of its step free.
    const ChartScene twelve = ChartLayouts::trialDetail(trialsOf(3, 12, 0, 20, 7), detail, 90);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(twelve.bars[i].rect, QRectF(52 * i, 23, 50, 166));
    EXPECT_LE(twelve.canvasWidth, 625);
    EXPECT_EQ(textOf(twelve.yLabels), "0 1 2 3 4 5 6 7 8");

    // The first 21 trials take 21 * 20 = 420 pixels and their range ends at 421. The break's 60
    // bring the second range to 481, and its 19 trials carry the canvas to 481 + 380 = 861.
    const QList<SessionVO> forty = trialsOf(3, 21, 0, 7, 2) + trialsOf(3, 19, 140 + 600, 7, 2);
    const SessionTimeline timeline(timesOf(forty), 625, DETAIL);
    ASSERT_EQ(timeline.ranges().size(), 2);
    EXPECT_EQ(timeline.ranges()[0].sizeRange().end, 421);
    EXPECT_EQ(timeline.ranges()[1].sizeRange().start, 481);
    const ChartScene wide = ChartLayouts::trialDetail(forty, detail, 90);
    EXPECT_EQ(wide.canvasWidth, 861);
    EXPECT_EQ(wide.bars.first().rect.width(), 18);
    EXPECT_EQ(textOf(wide.yLabels), "0 1 2 3 4 5");

    const ChartScene one = ChartLayouts::trialDetail(trialsOf(3, 1), detail, 30);
    EXPECT_EQ(one.bars.first().rect.width(), 29);
    EXPECT_EQ(one.xLabels.first().centre.x(), 15);

    EXPECT_EQ(ChartLayouts::trialDetail(trialsOf(3, 1, 0, 0, 1e12), detail, 30).grid.size(), 4);
}

TEST_F(TimelineTest, LabelsSpreadOverARange)
{
    using testing::ElementsAre;

    // The 600 pixels cover 600 seconds and one more step of 20. The last label stays 34 before the
    // end, at 566, and seven equal steps of 80.857 lead there, each worth 80.857 * 620 / 600 =
    // 83.552 seconds. A width of 100 leaves only 66, too little for a second label.
    const QList<SessionChartLabelStateVO> times = SampleRange(600, {10, 0}, 600).range->timeLabels();
    ASSERT_EQ(times.size(), 8);
    EXPECT_NEAR(times[1].position, 80.857, 0.001);
    EXPECT_NEAR(times[1].time - times[0].time, 83'552, 1);
    EXPECT_EQ(times[7].position, 566);
    EXPECT_THAT(positionsOf(SampleRange(150, {10, 0}, 600).range->timeLabels()), ElementsAre(0, 116));
    EXPECT_THAT(positionsOf(SampleRange(100, {10, 0}, 600).range->timeLabels()), ElementsAre(0));
    EXPECT_THAT(positionsOf(SampleRange(0, {10, 0}, 600).range->timeLabels()), ElementsAre(0));

    // Midnight comes 1800 seconds into 4220, at 300 * 1800 / 4220 = 127.96, rounded down to 127.
    // In the last case it would fall at 27, too near the first label, and gets none.
    EXPECT_THAT(positionsOf(SampleRange(300, {23, 30}, 70 * 60).range->dateLabels()), ElementsAre(0, 127));
    EXPECT_THAT(positionsOf(SampleRange(100, {23, 59}, 120).range->dateLabels()), ElementsAre(0, 42));
    EXPECT_THAT(positionsOf(SampleRange(100, {23, 59, 30}, 90).range->dateLabels()), ElementsAre(0));
}

TEST_F(TimelineTest, FittingEndsSoundlyWhateverTheTimes)
{
    // The fixed seed makes a failing round repeatable.
    QRandomGenerator random(9);
    const double steps[] = {0, 1, 1000, 7000, 20'000, 600'000, 86'400'000, 3e12};
    for (int round = 0; round < 400; ++round) {
        QList<double> times{1e12};
        // The upper bound is excluded, so at most all 8 steps are in play; with 2 kinds,
        // neighbouring trials are a millisecond apart at most.
        const int kinds = random.bounded(2, 9);
        for (int count = random.bounded(60); count > 0; --count)
            times.append(times.last() + steps[random.bounded(kinds)]);
        const double width = round % 10 == 0 ? random.bounded(1, 10) : random.bounded(100, 900);
        const SessionTimeline timeline(times, width, round % 3 ? DAY : DETAIL);

        ASSERT_GT(timeline.columnWidth(), 0) << round;
        ASSERT_LT(timeline.canvasWidth(), 20'000) << round;
        for (const TrialPlace &trial : timeline.trials())
            ASSERT_TRUE(std::isfinite(trial.chartX)) << round;
    }
}

} // namespace
