// A frame of the details panel's slide, against a frame of scrolling a bare list of text rows over the whole window.
// Both count with their 95th percentile.

#include "Figures.h"

#include "journeys/details/DetailsFixture.h"
#include "support/QuickTest.h"

#include <gtest/gtest.h>

namespace {

constexpr int SLIDES = 24;
constexpr int LONGEST_SLIDE = 60;
constexpr int LIST_FRAMES = 400;
constexpr double SHARE = 0.95;

double cpuMilliseconds(const std::function<void()> &work)
{
    const auto before = Figures::cpuTime();
    work();
    return double((Figures::cpuTime() - before).count()) / 1e6;
}

} // namespace

class SlideBench : public DetailsFixture
{
};

TEST_F(SlideBench, SlidesTheDetailsPanel)
{
    signIn("coach");
    open("trainee", SIMPLE);

    // The button takes the panel from simple to extended and back. Only the frames in which it moves count.
    QList<double> frames;
    for (int slide = 0; slide < SLIDES; ++slide) {
        QuickTest::tap("swipeButton");
        for (int frame = 0; frame < LONGEST_SLIDE; ++frame) {
            const double x = panel()->x();
            const double time = cpuMilliseconds([this] { QuickTest::frames(1); });
            if (panel()->x() != x)
                frames.append(time);
        }
        settle();
        EXPECT_EQ(panel()->state(), slide % 2 == 0 ? EXTENDED : SIMPLE);
    }
    ASSERT_GT(frames.size(), SLIDES * 5);

    const double frame = Figures::percentile(frames, SHARE);
    std::fprintf(stderr, "slide: %.3f ms a frame over %lld frames\n", frame, qlonglong(frames.size()));
    Figures::measured("slide", frame);
}

class BareListBench : public QuickTest
{
};

TEST_F(BareListBench, ScrollsAListOfTextRows)
{
    QQuickItem *list = load(R"(
        ListView {
            anchors.fill: parent
            model: 10000
            delegate: Text { width: ListView.view.width; height: 40; text: "Row " + index }
        }
    )");
    frames(2);

    QList<double> frames;
    for (int frame = 0; frame < LIST_FRAMES; ++frame) {
        list->setProperty("contentY", list->property("contentY").toDouble() + 24);
        frames.append(cpuMilliseconds([this] { QuickTest::frames(1); }));
    }
    const double frame = Figures::percentile(frames, SHARE);
    std::fprintf(stderr, "slide's yardstick: %.3f ms a frame of a bare list\n", frame);
    Figures::yardstick("slide", frame);
}
