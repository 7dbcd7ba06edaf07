#pragma once

#include <QList>
#include <QString>

#include <chrono>

/// The figures of the benchmark. Each is a measurement beside its yardstick, taken in the same run, and is printed
/// as one line "name ratio limit" as soon as both are known.
namespace Figures {

void measured(const QString &name, double value);
void yardstick(const QString &name, double value);

double median(QList<double> values);
/// `share` from 0 to 1, the nearest rank.
double percentile(QList<double> values, double share);

/// The CPU time that the whole process has used, all its threads together.
std::chrono::nanoseconds cpuTime();
/// A line of /proc/self/status in kB, such as "VmHWM" (the peak) or "VmRSS".
qint64 statusKb(const char *field);

} // namespace Figures
