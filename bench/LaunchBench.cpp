// The start and the memory of the app, each against a bare window with two fields and a button. Every run is a
// process of its own; the runs of the app and of the yardstick take turns.

#include "Figures.h"

#include "support/AppFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr int RUNS = 15;

QString program(const QString &name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

/// Runs a program until it prints a line that begins with `word`, and gives that line and the time it took.
std::pair<QByteArray, double> runUntil(const QString &path, const QStringList &arguments, const QByteArray &word)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(path, arguments);
    QByteArray output;
    while (!output.contains(word + ' ') && !output.contains(word + '\n')) {
        if (!process.waitForReadyRead(120'000))
            throw std::runtime_error((path + " ended without a line that begins with " + word).toStdString());
        output += process.readAllStandardOutput();
    }
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    process.waitForFinished();
    const qsizetype begin = output.indexOf(word);
    return {output.mid(begin, output.indexOf('\n', begin) - begin), milliseconds};
}

double lastNumber(const QByteArray &line)
{
    return line.split(' ').last().toDouble();
}

} // namespace

TEST(Launch, Start)
{
    const StandIn standIn;
    const QTemporaryDir data;
    const QStringList app{standIn.settingsFile(), data.path()};
    // The first runs fill the caches of the disk and the app's data folder, which then holds the string table, as it
    // does at every start but the first after installing.
    runUntil(program("pavlet-bench-start"), app + QStringList{"--fill"}, "strings");
    runUntil(program("pavlet-bench-bare"), {}, "frame");

    // Each run of the app counts against the run of the window that follows it, which meets the same load.
    QList<double> starts;
    QList<double> bareStarts;
    QList<double> ratios;
    for (int run = 0; run < RUNS; ++run) {
        starts.append(runUntil(program("pavlet-bench-start"), app, "frame").second);
        bareStarts.append(runUntil(program("pavlet-bench-bare"), {}, "frame").second);
        ratios.append(starts.last() / bareStarts.last());
    }
    std::fprintf(stderr, "start: %.0f ms against %.0f ms\n", Figures::median(starts), Figures::median(bareStarts));
    Figures::measured("start", Figures::median(ratios));
    Figures::yardstick("start", 1);
}

TEST(Launch, Memory)
{
    const QStringList atHome{"--gtest_also_run_disabled_tests", "--gtest_filter=Footprint.DISABLED_AtHome"};
    QList<double> peaks;
    QList<double> barePeaks;
    for (int run = 0; run < 3; ++run) {
        peaks.append(lastNumber(runUntil(QCoreApplication::applicationFilePath(), atHome, "peak").first));
        barePeaks.append(lastNumber(runUntil(program("pavlet-bench-bare"), {}, "frame").first));
    }
    std::fprintf(stderr, "memory: %.0f kB against %.0f kB\n", Figures::median(peaks), Figures::median(barePeaks));
    Figures::measured("memory", Figures::median(peaks));
    Figures::yardstick("memory", Figures::median(barePeaks));
}

/// Run by `Launch.Memory` in a process of its own.
class Footprint : public AppFixture
{
};

TEST_F(Footprint, DISABLED_AtHome)
{
    signIn("coach");
    // The home screen at rest: it makes skins ahead for the first training that the coach will open.
    waitUntil([this] { return !isMakingSkins(); }, "nothing is left to make");
    settle();
    frames(2);
    std::printf("peak %lld\n", Figures::statusKb("VmHWM"));
    std::fflush(stdout);
}
