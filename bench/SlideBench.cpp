// A frame of the details panel's slide, against a frame of scrolling a bare list of text rows over the whole window.
// The two take turns round by round, their frames are measured against a fixed painting done straight after them,
// and each counts with the median of its rounds' 95th percentiles, so that neither a burst of load on the shared
// machine nor a slower second moves the figure. Also the first drag of the panel after a start, against the drags after
// it, and the first slide of the panel after signing in, against the slides of later openings.

#include "Figures.h"

#include "base/consts/AppConsts.h"
#include "journeys/details/DetailsFixture.h"
#include "support/QuickTest.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

namespace {

constexpr int ROUNDS = 5;
/// The first app of the process draws its first glyphs and pictures: a round of each side before those that count.
constexpr int WARM_UP_ROUNDS = 1;
constexpr int SLIDES_A_ROUND = 12;
/// Slides, and frames of the list, before the first round: the first pictures and glyphs are drawn there.
constexpr int WARM_UP = 2;
constexpr int LONGEST_SLIDE = 60;
constexpr int LIST_FRAMES_A_ROUND = 400;
constexpr int LIST_FRAMES_A_GROUP = 20;
constexpr double SHARE = 0.95;

/// The two sides of the slide's figure, which take turns.
enum class Side { Slide, List };

constexpr int LATER_DRAGS = 5;
constexpr int DRAG_STEPS = 24;

/// The rounds of the first slide after signing in, each in a fresh app, after one of warm-up.
constexpr int OPENING_ROUNDS = 5;
/// The trainee of the first opening, then those of the later ones, each a training not yet seen in that app.
constexpr std::array TRAINEES{"trainee", "halfway", "nzvo", "graduate", "u20464"};
/// No yardstick below this: the later openings' moving frames are so light that a first one twice as heavy would
/// still pass unseen.
constexpr double SLIDE_FLOOR_MS = 2;

double cpuMilliseconds(const std::function<void()> &work)
{
    const auto before = Figures::cpuTime();
    work();
    return double((Figures::cpuTime() - before).count()) / 1e6;
}

/// The CPU time of painting a fixed picture of the window's size as the software renderer paints a frame: the
/// window's ground and rows of text, three times over. A shared machine runs the same work twice as slowly in one
/// second as in the next, so each group of frames is measured against this, painted straight after it. It is painted
/// between groups rather than between frames, as it leaves the caches cold for the frame after it.
double referencePainting()
{
    static QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    return cpuMilliseconds([] {
        QPainter painter(&image);
        for (int pass = 0; pass < 3; ++pass) {
            painter.fillRect(image.rect(), pass % 2 == 0 ? Qt::white : Qt::lightGray);
            for (int row = 0; row < 30; ++row)
                painter.drawText(16, 24 + row * 24, QString("Trainee %1, day %2 of 25, index 104").arg(row).arg(pass));
        }
    });
}

/// One frame, in milliseconds and in reference paintings.
struct Frame
{
    double milliseconds = 0;
    double references = 0;
};

/// Frames measured one by one, then all against the reference painting done straight after the last of them.
QList<Frame> againstReference(const QList<double> &milliseconds)
{
    // The median of three, so that a painting cut short by another process does not count.
    const double reference = Figures::median({referencePainting(), referencePainting(), referencePainting()});
    QList<Frame> frames;
    for (const double frame : milliseconds)
        frames.append({frame, frame / reference});
    return frames;
}

/// A side's rounds, each its 95th percentile in reference paintings, gathered over the test cases that take turns.
struct Rounds
{
    QList<double> percentiles;
    QList<double> milliseconds;
    qsizetype frames = 0;
    double slowest = 0;

    void add(const QList<Frame> &round)
    {
        QList<double> references;
        QList<double> times;
        for (const Frame &frame : round) {
            references.append(frame.references);
            times.append(frame.milliseconds);
        }
        percentiles.append(Figures::percentile(references, SHARE));
        milliseconds.append(Figures::percentile(times, SHARE));
        frames += round.size();
        slowest = std::max(slowest, *std::ranges::max_element(times));
    }
    double figure() const { return Figures::median(percentiles); }
    static QByteArray each(const QList<double> &values)
    {
        QStringList rounds;
        for (const double value : values)
            rounds.append(QString::number(value, 'f', 3));
        return rounds.join(", ").toUtf8();
    }
};

} // namespace

class SlideBench : public DetailsFixture
{
protected:
    /// The frames of one slide by the panel's button in which the panel moves.
    QList<Frame> slide()
    {
        QList<double> frames;
        QuickTest::tap("swipeButton");
        for (int frame = 0; frame < LONGEST_SLIDE; ++frame) {
            const double x = panel()->x();
            const double time = cpuMilliseconds([this] { QuickTest::frames(1); });
            if (panel()->x() != x)
                frames.append(time);
        }
        const QList<Frame> measured = againstReference(frames);
        settle();
        return measured;
    }

    /// The frames of an opening from the show-training request on, until the panel rests: each in ms, and whether the
    /// panel moved in it.
    QList<std::pair<double, bool>> opening(const QString &trainee)
    {
        QList<std::pair<double, bool>> frames;
        request(trainee, SIMPLE);
        // Until it has stood for three frames after moving: its rounded place may stand a frame before it rests.
        for (int still = 0, frame = 0; frame < LONGEST_SLIDE && still < 3; ++frame) {
            const double x = panel()->x();
            const double time = cpuMilliseconds([this] { QuickTest::frames(1); });
            frames.append({time, panel()->x() != x});
            still = frames.last().second ? 0 : still + (slowestMoving(frames) > 0);
        }
        settle();
        EXPECT_EQ(panel()->state(), SIMPLE);
        return frames;
    }

    static double slowestMoving(const QList<std::pair<double, bool>> &frames)
    {
        double slowest = 0;
        for (const auto &[milliseconds, moved] : frames)
            slowest = moved ? std::max(slowest, milliseconds) : slowest;
        return slowest;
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

/// One round of one side of the slide's figure. The rounds of the two sides take turns, each in a fresh app.
class SlideRounds : public SlideBench, public testing::WithParamInterface<std::tuple<int, Side>>
{
protected:
    /// The rounds of each side so far.
    static std::array<Rounds, 2> rounds;

    /// The button takes the panel from simple to extended and back. Only the frames in which it moves count.
    QList<Frame> slides()
    {
        signIn("coach");
        open("trainee", SIMPLE);
        for (int slide = 0; slide < WARM_UP; ++slide)
            this->slide();
        QList<Frame> frames;
        for (int slide = 0; slide < SLIDES_A_ROUND; ++slide) {
            frames += this->slide();
            EXPECT_EQ(panel()->state(), slide % 2 == 0 ? EXTENDED : SIMPLE);
        }
        EXPECT_GT(frames.size(), SLIDES_A_ROUND * 5);
        return frames;
    }

    /// The bare list, in a window of its own: this round starts no app.
    QList<Frame> listFrames()
    {
        QQuickItem *list = load(R"(
            ListView {
                anchors.fill: parent
                model: 10000
                delegate: Text { width: ListView.view.width; height: 40; text: "Row " + index }
            }
        )");
        QuickTest::frames(2);
        const auto scroll = [this, list](int count) {
            QList<double> frames;
            for (int frame = 0; frame < count; ++frame) {
                list->setProperty("contentY", list->property("contentY").toDouble() + 24);
                frames.append(cpuMilliseconds([this] { QuickTest::frames(1); }));
            }
            return frames;
        };
        scroll(WARM_UP * LONGEST_SLIDE);
        // In groups about as long as a slide, each after a frame that warms the caches again.
        QList<Frame> frames;
        while (frames.size() < LIST_FRAMES_A_ROUND) {
            scroll(1);
            frames += againstReference(scroll(LIST_FRAMES_A_GROUP));
        }
        return frames;
    }
};

std::array<Rounds, 2> SlideRounds::rounds;

TEST_P(SlideRounds, SlidesTheDetailsPanelOrScrollsABareList)
{
    const auto [round, side] = GetParam();
    const QList<Frame> frames = side == Side::Slide ? slides() : listFrames();
    ASSERT_FALSE(frames.isEmpty());
    if (round < 0)
        return;
    Rounds &sideRounds = rounds.at(std::size_t(side));
    sideRounds.add(frames);
    std::fprintf(stderr,
                 "slide: round %d of %d, %s: %.3f ms a frame, %.3f of the reference painting, over %lld frames\n",
                 round + 1, ROUNDS, side == Side::Slide ? "the panel's slide" : "the bare list",
                 sideRounds.milliseconds.last(), sideRounds.percentiles.last(), qlonglong(frames.size()));
    if (std::ranges::any_of(rounds, [](const Rounds &each) { return each.percentiles.size() < ROUNDS; }))
        return;

    const Rounds &slide = rounds.at(std::size_t(Side::Slide));
    const Rounds &list = rounds.at(std::size_t(Side::List));
    std::fprintf(stderr,
                 "slide: the medians of %d rounds' 95th percentiles in reference paintings, %.3f (%s) over %lld "
                 "moving frames of %d slides against %.3f (%s) over %lld frames of the bare list; in ms %s against "
                 "%s; the slide's slowest frame %.2f ms\n",
                 ROUNDS, slide.figure(), Rounds::each(slide.percentiles).constData(), qlonglong(slide.frames),
                 ROUNDS * SLIDES_A_ROUND, list.figure(), Rounds::each(list.percentiles).constData(),
                 qlonglong(list.frames), Rounds::each(slide.milliseconds).constData(),
                 Rounds::each(list.milliseconds).constData(), slide.slowest);
    Figures::measured("slide", slide.figure());
    Figures::yardstick("slide", list.figure());
}

INSTANTIATE_TEST_SUITE_P(Turns, SlideRounds,
                         testing::Combine(testing::Range(-WARM_UP_ROUNDS, ROUNDS),
                                          testing::Values(Side::Slide, Side::List)));

/// Parameterised only so that it runs after the slide's rounds, in a process that has drawn its first glyphs: the
/// first drag measures what the panel's first showing makes, not what the process's first window makes.
class FirstDragBench : public SlideBench, public testing::WithParamInterface<int>
{
};

TEST_P(FirstDragBench, DragsThePanelOutAtFirstAsLightlyAsLater)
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

INSTANTIATE_TEST_SUITE_P(AfterTheSlides, FirstDragBench, testing::Values(0));

/// One round of the first slide after signing in: a fresh app whose home screen stands until the app has nothing left
/// to make, as it does for a coach who reads it before opening a training, then the first opening and four later ones.
class FirstSlideRounds : public SlideBench, public testing::WithParamInterface<int>
{
protected:
    static QList<double> ratios;
    static QList<double> firsts;
    static QList<double> yardsticks;
};

QList<double> FirstSlideRounds::ratios;
QList<double> FirstSlideRounds::firsts;
QList<double> FirstSlideRounds::yardsticks;

TEST_P(FirstSlideRounds, SlidesThePanelInAtFirstAsLightlyAsLater)
{
    const int round = GetParam();
    signIn("coach");
    QElapsedTimer standing;
    standing.start();
    const double made = cpuMilliseconds([this] {
        waitUntil([this] { return !isMakingSkins(); }, "the app has nothing left to make");
        settle();
        frames(3);
    });
    const qint64 stood = standing.elapsed();

    const QList<std::pair<double, bool>> first = opening(TRAINEES.front());
    QList<double> later;
    for (const char *trainee : std::span(TRAINEES).subspan(1)) {
        request({}, COMPLETELY_HIDE);
        settle();
        ASSERT_FALSE(panel()->isOnScreen());
        later.append(slowestMoving(opening(trainee)));
    }
    QStringList shown;
    for (const auto &[milliseconds, moved] : first)
        shown.append(QString::number(milliseconds, 'f', 2) + (moved ? "" : " (still)"));
    const double slowest = slowestMoving(first);
    const double yardstick = std::max(SLIDE_FLOOR_MS, Figures::median(later));
    const QString name = round < 0 ? QString("warm-up") : QString("round %1 of %2").arg(round + 1).arg(OPENING_ROUNDS);
    std::fprintf(stderr,
                 "firstslide: %s: the home screen stood %lld ms, %.1f ms of CPU, until nothing was left to make; the "
                 "first opening's slowest moving frame %.2f ms, the later openings' %s ms; its frames from the "
                 "request on: %s ms\n",
                 qPrintable(name), qlonglong(stood), made, slowest, Rounds::each(later).constData(),
                 qPrintable(shown.join(", ")));
    ASSERT_GT(slowest, 0);
    if (round < 0)
        return;
    ratios.append(slowest / yardstick);
    firsts.append(slowest);
    yardsticks.append(yardstick);
    if (ratios.size() < OPENING_ROUNDS)
        return;
    std::fprintf(stderr,
                 "firstslide: the first openings' slowest moving frames %s ms, their yardsticks %s ms, the rounds' "
                 "ratios %s\n",
                 Rounds::each(firsts).constData(), Rounds::each(yardsticks).constData(),
                 Rounds::each(ratios).constData());
    Figures::measured("firstslide", Figures::median(ratios));
    Figures::yardstick("firstslide", 1);
}

INSTANTIATE_TEST_SUITE_P(Openings, FirstSlideRounds, testing::Range(-WARM_UP_ROUNDS, OPENING_ROUNDS));
