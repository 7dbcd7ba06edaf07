#pragma once

#include <QRectF>
#include <QTransform>

namespace MathUtils {

/// Rounds to `digits` decimals, halves upward.
double roundTo(double value, int digits);
/// The transform that turns `bounds` clockwise about its own centre, by whole degrees.
QTransform rotateAroundCenter(const QRectF &bounds, double degrees);

} // namespace MathUtils
