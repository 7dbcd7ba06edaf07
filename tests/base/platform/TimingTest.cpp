/*
 * Checks deferred calls, timers, call scopes and the frame clock. Apart from the last test, time
 * moves only when a test advances the scope's clock, so results are exact to the millisecond.
 * Callbacks add a letter to a shared text, which then shows what ran and in which order.
 */
#include "base/platform/SystemClock.h"
#include "base/platform/Timer.h"
#include "base/util/CallScope.h"
#include "base/util/MeasureUtil.h"
#include "support/ScopedTest.h"

#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

class TimingTest : public ScopedTest
{
protected:
    std::function<void()> note(char mark)
    {
        return [this, mark] { marks += mark; };
    }

    QObject context;
    QString marks;
};

TEST_F(TimingTest, ADeferredCallRunsAtTheFrameAfterItsCountInTheOrderOfTheCalls)
{
    MeasureUtil::callAfterNFrames(2, &context, note('c'));
    MeasureUtil::callAfterNFrames(2, &context, note('d'));
    // A negative count acts like 0 and runs at the first frame. The call made from within that
    // frame waits for the next one, and a count of 2 means the third.
    MeasureUtil::callAfterNFrames(-1, &context, [this] {
        marks += 'a';
        MeasureUtil::callAfterNFrames(0, &context, note('b'));
    });

    // Each text is checked before the clock moves on, so they stand for 0, 1, 2 and 3 frames.
    for (const char *expected : {"", "a", "ab", "abcd"}) {
        EXPECT_EQ(marks, expected);
        clock().advanceFrames(1);
    }
    EXPECT_FALSE(clock().nextDeadline()) << "the frame clock rests while nothing waits";
}

TEST_F(TimingTest, NothingRunsAfterItsContextHasGone)
{
    CallScope scope;
    MeasureUtil::callAfterFourFrames(scope.context(), note('x'));
    Timer::singleShot(10ms, scope.context(), note('y'));
    // Renewing the scope drops 'x' and 'y', which hang on the old context. The new callback then
    // resets the scope it belongs to and must still run to its end.
    Timer::singleShot(20ms, scope.renew(), [&] {
        scope.reset();
        marks += 'a';
    });

    clock().advance(1s);
    EXPECT_EQ(marks, "a");
}

TEST_F(TimingTest, AScopeWithinAnotherEndsWithItsCallsAndOnItsOwn)
{
    auto request = std::make_unique<CallScope>();
    CallScope shown{*request};
    MeasureUtil::callAfterFourFrames(shown.context(), note('x'));
    request->renew();
    MeasureUtil::callAfterFourFrames(shown.context(), note('y'));
    // Renewing the inner scope drops 'y' but leaves calls of the outer one alone, so 'c' still
    // runs.
    MeasureUtil::callAfterFourFrames(shown.renew(), note('b'));
    MeasureUtil::callAfterFourFrames(request->context(), note('c'));
    clock().advance(1s);
    EXPECT_EQ(marks, "bc");

    MeasureUtil::callAfterFourFrames(shown.context(), note('z'));
    request.reset();
    clock().advance(1s);
    EXPECT_EQ(marks, "bc") << "the inner scope's call went with the outer scope";
}

TEST_F(TimingTest, ATimerRepeatsAndStartsAfresh)
{
    Timer timer;
    QObject::connect(&timer, &Timer::timeout, note('t'));
    timer.start(100ms);
    clock().advance(250ms);
    // The timer has fired at 100 and 200 ms. Starting again at 250 ms discards the 50 ms already
    // waited, otherwise it would fire at 300 ms.
    timer.start(100ms);
    clock().advance(99ms);
    EXPECT_EQ(marks, "tt");

    timer.stop();
    clock().advance(1s);
    EXPECT_EQ(marks, "tt");
}

TEST_F(TimingTest, FrameTimesAreLoggedAtSixtyHertz)
{
    MeasureUtil::logNextFrameTime();
    clock().advance(1s);
    // Frames fall on multiples of 16.67 ms, rounded up: 33.33 gives 34 and 66.67 gives 67.
    EXPECT_THAT(logText(), HasText("Timer::frames 17,34,50,67\n"));
}

TEST_F(TimingTest, TheGarbageCycleReportsTheMemoryAfterTwoCollectionsInARunAndOneLater)
{
    static const QRegularExpression report(R"(\t Memory usage\. Total: \d+, Free: \d+ Private: \d+\n)");
    const auto reports = [] { return logText().count(report); };

    MeasureUtil::startGCCycle();
    clock().advance(33ms);
    EXPECT_EQ(reports(), 0) << "the second collection waits for the second frame";
    // The second frame is at 34 ms and the report follows 40 ms later, at 74 ms. This stops at 73.
    clock().advance(1ms + 39ms);
    EXPECT_EQ(reports(), 0);
    clock().advance(1ms);
    EXPECT_EQ(reports(), 1);

    MeasureUtil::startGCCycle();
    // These 56 ms have room for one frame and the wait of 40 ms, but not for two frames.
    clock().advance(16ms + 40ms);
    EXPECT_EQ(reports(), 2) << "a later cycle makes one collection";
}

TEST_F(TimingTest, TheSystemClockRunsCallsFromTheEventLoop)
{
    // The fixture's scope must end before another one, with the real clock, takes its place.
    endScope();
    const AppScope scope({}, Platform::detect({}, dataDirectory()), std::make_unique<SystemClock>());
    Timer::singleShot(5ms, &context, note('b'));
    Timer::singleShot(0ms, &context, note('a'));

    EXPECT_TRUE(QTest::qWaitFor([this] { return marks.size() == 2; }));
    EXPECT_TRUE(marks.contains('a') && marks.contains('b'));
}
