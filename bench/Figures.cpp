/*
 * Pairs each measurement with its yardstick by name and prints their ratio once both have arrived,
 * in either order. The pairs wait in one table that lives as long as the process and also holds
 * the limits. Nothing here compares a ratio with its limit. The table has no lock.
 */
#include "Figures.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

struct Figure
{
    double limit = 0;
    std::optional<double> measured;
    std::optional<double> yardstick;
};

QHash<QString, Figure> &figures()
{
    static QHash<QString, Figure> table{
        {"start", {2.5}},    {"memory", {2.5}},    {"decode", {1.0}},     {"mapping", {2.0}},
        {"scroll", {1.25}},  {"slide", {2.0}},     {"leak", {1.05}},      {"leakgl", {1.05}},
        {"timeline", {1.0}}, {"firstdrag", {2.0}}, {"firstslide", {2.0}},
    };
    return table;
}

void record(const QString &name, double value, bool isYardstick)
{
    // A name that is not in the table is added with a limit of 0.
    Figure &figure = figures()[name];
    (isYardstick ? figure.yardstick : figure.measured) = value;
    if (figure.measured && figure.yardstick) {
        std::printf("%s %.2f %g\n", qPrintable(name), *figure.measured / *figure.yardstick, figure.limit);
        std::fflush(stdout);
        // Keeps the limit and empties both halves, so a further line needs a new pair.
        figure = {figure.limit};
    }
}

} // namespace

namespace Figures {

void measured(const QString &name, double value)
{
    record(name, value, false);
}

void yardstick(const QString &name, double value)
{
    record(name, value, true);
}

double median(QList<double> values)
{
    return percentile(std::move(values), 0.5);
}

double percentile(QList<double> values, double share)
{
    if (values.isEmpty())
        return std::nan("");
    std::ranges::sort(values);
    // For 15 values, a share of 0.5 gives rank 8, index 7; 0.95 gives rank 15, the largest. An
    // even count yields the lower middle value, not an average. The clamp turns the rank 0 of
    // share 0 into the smallest.
    const auto rank = qsizetype(std::ceil(share * double(values.size())));
    return values.at(std::clamp<qsizetype>(rank - 1, 0, values.size() - 1));
}

std::chrono::nanoseconds cpuTime()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

qint64 statusKb(const char *field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon keeps a field from matching a longer name that begins with it.
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace Figures
