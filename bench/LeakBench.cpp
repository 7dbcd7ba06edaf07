// What using the app leaves behind. In software: the memory after a hundred rounds of signing in, opening a training
// and signing out, against the memory after ten. On OpenGL, the renderer of a device, where textures, layers and
// grabbed pictures live: the memory after going three times through eight trainings, opening each one's full panel
// and turning two of its pages, against the memory after going through them once.

#include "Figures.h"

#include "journeys/details/DetailsFixture.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/IMainController.h"

#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

constexpr int FIRST_COUNT = 10;
constexpr int LAST_COUNT = 100;

/// Trainings whose rows the list shows at once, each opened in turn.
constexpr int TRAINING_COUNT = 8;
/// The first time through, each training's pictures and texts are seen for the first time.
constexpr int FIRST_PASSES = 1;
constexpr int LAST_PASSES = 3;

} // namespace

class LeakBench : public DetailsFixture
{
protected:
    /// What the process holds, once the heap has handed back what it no longer uses.
    static double residentKb()
    {
        malloc_trim(0);
        return double(Figures::statusKb("VmRSS"));
    }

    void round()
    {
        signIn("coach");
        goToView(AppViews::TRAININGS_VIEW);
        tap(find("gridRow0", find("trainingList")));
        waitUntil([] { return panel()->state() != COMPLETELY_HIDE; }, "the panel shows the training");
        settle();
        IMainController::instance()->logout();
        settle();
    }
};

TEST_F(LeakBench, SignsInOpensATrainingAndSignsOut)
{
    double afterFirst = 0;
    for (int count = 1; count <= LAST_COUNT; ++count) {
        round();
        if (count == FIRST_COUNT)
            afterFirst = residentKb();
    }
    const double afterLast = residentKb();
    std::fprintf(stderr, "leak: %.0f kB after %d rounds against %.0f kB after %d\n", afterLast, LAST_COUNT, afterFirst,
                 FIRST_COUNT);
    Figures::measured("leak", afterLast);
    Figures::yardstick("leak", afterFirst);
}

/// In a process of its own: the app as its main starts it, in real time, with the render loop that the platform
/// chooses and its input through the display server.
TEST(LeakOnOpenGL, OpensTrainingsFullPanelsAndTurnsTheirPages)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1StringView("xcb"))
        GTEST_SKIP() << "Renders offscreen, in software: scripts/bench runs this in a virtual display";
    const StandIn standIn;
    const QTemporaryDir data;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + "/pavlet-bench-trainings",
                  {standIn.settingsFile(), data.path(), StandIn::PASSWORD, QString::number(TRAINING_COUNT),
                   QString::number(LAST_PASSES)});
    QHash<int, double> afterPass;
    QByteArray output;
    while (!output.contains("done\n")) {
        ASSERT_TRUE(process.waitForReadyRead(600'000)) << "the app ended before it was through the trainings";
        output += process.readAllStandardOutput();
    }
    process.waitForFinished();
    for (const QByteArray &line : output.split('\n')) {
        if (const QList<QByteArray> words = line.split(' '); words.size() == 3 && words.first() == "pass")
            afterPass[words.at(1).toInt()] = words.at(2).toDouble();
    }
    ASSERT_TRUE(afterPass.contains(FIRST_PASSES) && afterPass.contains(LAST_PASSES));
    std::fprintf(stderr, "leakgl: %.0f kB after %d passes through %d trainings against %.0f kB after %d\n",
                 afterPass[LAST_PASSES], LAST_PASSES, TRAINING_COUNT, afterPass[FIRST_PASSES], FIRST_PASSES);
    Figures::measured("leakgl", afterPass[LAST_PASSES]);
    Figures::yardstick("leakgl", afterPass[FIRST_PASSES]);
}
