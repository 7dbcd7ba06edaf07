// A frame of the details panel's slide, against a frame of scrolling a bare list of text rows over the whole window.
// Each counts with the median of its rounds' 95th percentiles, so that a burst of load on the shared machine moves a
// round, not the figure. Also the first drag of the panel after a start, against the drags after it.

#include "Figures.h"

#include "base/consts/AppConsts.h"
#include "journeys/details/DetailsFixture.h"
#include "support/QuickTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int ROUNDS = 5;
constexpr int SLIDES_A_ROUND = 12;
/// Slides, and frames of the list, before the first round: the first pictures and glyphs are drawn there.
constexpr int WARM_UP = 2;
constexpr int LONGEST_SLIDE = 60;
constexpr int LIST_FRAMES_A_ROUND = 200;
constexpr double SHARE = 0.95;

constexpr int LATER_DRAGS = 5;
constexpr int DRAG_STEPS = 24;

double cpuMilliseconds(const std::function<void()> &work)
{
    const auto before = Figures::cpuTime();
    work();
    return double((Figures::cpuTime() - before).count()) / 1e6;
}

struct Rounds
{
    QList<double> percentiles;
    qsizetype frames = 0;
    double slowest = 0;

    void add(const QList<double> &round)
    {
        percentiles.append(Figures::percentile(round, SHARE));
        frames += round.size();
        slowest = std::max(slowest, *std::ranges::max_element(round));
    }
    double figure() const { return Figures::median(percentiles); }
    QByteArray each() const
    {
        QStringList rounds;
        for (const double round : percentiles)
            rounds.append(QString::number(round, 'f', 3));
        return rounds.join(", ").toUtf8();
    }
};

} // namespace

class SlideBench : public DetailsFixture
{
protected:
    /// The frames of one slide by the panel's button in which the panel moves.
    QList<double> slide()
    {
        QList<double> frames;
        QuickTest::tap("swipeButton");
        for (int frame = 0; frame < LONGEST_SLIDE; ++frame) {
            const double x = panel()->x();
            const double time = cpuMilliseconds([this] { QuickTest::frames(1); });
            if (panel()->x() != x)
                frames.append(time);
        }
        settle();
        return frames;
    }

    /// The slowest frame of a finger that drags the narrow panel wide open, from its press to its release.
    double dragOut(int drag)
    {
        double slowest = 0;
        const auto time = [&slowest](const std::function<void()> &work) {
            slowest = std::max(slowest, cpuMilliseconds(work));
        };
        // Each a little lower, so that no two presses make a double tap.
        time([&] { pressOn("trainingSimpleView", QPointF(150, 300 + 20 * drag)); });
        time([this] { QuickTest::frames(1); });
        const double distance =
            AppConsts::NAVIGATION_PANEL_WIDTH - TrainingDetailsPanel::SWIPE_BUTTON_WIDTH - panel()->x() - 40;
        for (int step = 0; step < DRAG_STEPS; ++step)
            time([&] { moveBy({distance / DRAG_STEPS, 0}, 1); });
        time([this] { release(); });
        settle();
        EXPECT_EQ(panel()->state(), EXTENDED);
        return slowest;
    }
};

TEST_F(SlideBench, SlidesTheDetailsPanel)
{
    signIn("coach");
    open("trainee", SIMPLE);

    // The button takes the panel from simple to extended and back. Only the frames in which it moves count.
    for (int slide = 0; slide < WARM_UP; ++slide)
        this->slide();
    Rounds rounds;
    for (int round = 0; round < ROUNDS; ++round) {
        QList<double> frames;
        for (int slide = 0; slide < SLIDES_A_ROUND; ++slide) {
            frames += this->slide();
            EXPECT_EQ(panel()->state(), slide % 2 == 0 ? EXTENDED : SIMPLE);
        }
        ASSERT_GT(frames.size(), SLIDES_A_ROUND * 5);
        rounds.add(frames);
    }

    std::fprintf(stderr,
                 "slide: %.3f ms a frame, the median of %d rounds' 95th percentiles (%s) over %lld frames of %d "
                 "slides; the slowest frame %.2f ms\n",
                 rounds.figure(), ROUNDS, rounds.each().constData(), qlonglong(rounds.frames), ROUNDS * SLIDES_A_ROUND,
                 rounds.slowest);
    Figures::measured("slide", rounds.figure());
}

TEST_F(SlideBench, DragsThePanelOutAtFirstAsLightlyAsLater)
{
    signIn("coach");
    open("trainee", SIMPLE);

    const double first = dragOut(0);
    QList<double> later;
    for (int drag = 1; drag <= LATER_DRAGS; ++drag) {
        QuickTest::tap("swipeButton");
        settle();
        ASSERT_EQ(panel()->state(), SIMPLE);
        later.append(dragOut(drag));
    }
    const double yardstick = Figures::median(later);
    std::fprintf(stderr, "firstdrag: the first drag's slowest frame %.2f ms, the median of %d later drags' %.2f ms\n",
                 first, LATER_DRAGS, yardstick);
    Figures::measured("firstdrag", first);
    Figures::yardstick("firstdrag", yardstick);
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

    const auto scroll = [this, list](int count) {
        QList<double> frames;
        for (int frame = 0; frame < count; ++frame) {
            list->setProperty("contentY", list->property("contentY").toDouble() + 24);
            frames.append(cpuMilliseconds([this] { QuickTest::frames(1); }));
        }
        return frames;
    };
    scroll(WARM_UP * LONGEST_SLIDE);
    Rounds rounds;
    for (int round = 0; round < ROUNDS; ++round)
        rounds.add(scroll(LIST_FRAMES_A_ROUND));
    std::fprintf(stderr,
                 "slide's yardstick: %.3f ms a frame of a bare list, the median of %d rounds (%s) over %lld frames\n",
                 rounds.figure(), ROUNDS, rounds.each().constData(), qlonglong(rounds.frames));
    Figures::yardstick("slide", rounds.figure());
}
