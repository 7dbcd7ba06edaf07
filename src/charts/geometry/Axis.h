#pragma once

#include "charts/geometry/ChartFrame.h"

#include <QFont>

/// The grid and the evenly spread number labels that most charts share.
namespace Axis {

inline constexpr qreal LABEL_HEIGHT = 15;
/// From the top of a row of labels to their middle.
inline constexpr qreal ROW_MIDDLE = 3 + LABEL_HEIGHT / 2;

QFont labelFont(bool strong = false);
qreal labelWidth(const QString &text, bool strong = false);

/// The whole numbers that about `count` labels from `min` to `max` name, in equal steps and rising order: the ends and
/// `count` - 2 between them where those are whole, else the multiples of one, two or five times a power of ten. A range
/// of three numbers or more gets three to seven labels (up to `count` + 3 where that is more), one of two numbers
/// both, one of a single number that one, and 0 to 0 none. Each label stands at the place of its own number, and none
/// beyond the ends.
QList<double> labelValues(double min, double max, int count);
/// The labels of a scene's ranges.
QList<double> xValues(const ChartRanges &ranges, int count);
QList<ChartLabel> xLabels(const ChartScene &scene, int count);
QList<ChartLabel> yLabels(const ChartScene &scene, int count);

/// Moves each upright label that would run past `left` or `right` back to end there, so that the painter cuts none.
void keepWithin(QList<ChartLabel> &labels, qreal left, qreal right);

/// A scene with its grid and both axes, and no data yet.
ChartScene emptyScene(const ChartFrame &frame, const ChartRanges &ranges);

} // namespace Axis
