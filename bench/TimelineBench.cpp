// Laying out a long day of the session chart (ten exercises of fifty trials), against one frame of 16 ms.

#include "Figures.h"

#include "charts/ChartSamples.h"
#include "charts/geometry/ChartLayouts.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

constexpr int RUNS = 20;
constexpr double FRAME_MS = 16;

} // namespace

TEST(Timeline, ALongDay)
{
    QList<SessionVO> trials;
    for (int block = 0; block < 10; ++block)
        trials += trialsOf(19 + block, 50, block * 900, 11);
    const ChartFrame day{.canvas = {50, 5, 800, 160}};

    QList<double> runs;
    for (int run = 0; run < RUNS; ++run) {
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(ChartLayouts::sessionDay(trials, day).bars.size(), 500);
        runs.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::fprintf(stderr, "timeline: %.2f ms a layout of a day of 500 trials\n", Figures::median(runs));
    Figures::measured("timeline", Figures::median(runs));
    Figures::yardstick("timeline", FRAME_MS);
}
