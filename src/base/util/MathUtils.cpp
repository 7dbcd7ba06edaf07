/*
 * Rounds by scaling to a whole number and back, and builds rotations about a rectangle's centre.
 */
#include "base/util/MathUtils.h"

#include "base/reflections/Ecma.h"

#include <cmath>

double MathUtils::roundTo(double value, int digits)
{
    const double factor = std::pow(10, digits);
    // 1.25 to one digit: 12.5 becomes 13, then 1.3.
    return Ecma::round(value * factor) / factor;
}

QTransform MathUtils::rotateAroundCenter(const QRectF &bounds, double degrees)
{
    const QPointF centre = bounds.center();
    // Read from the last call up: a point is moved so that the centre is the origin, turned, and
    // moved back.
    return QTransform::fromTranslate(centre.x(), centre.y())
        .rotate(Ecma::round(degrees))
        .translate(-centre.x(), -centre.y());
}
