/*
 * Works out where a help bubble's hole lies and where its text goes. `placing` sorts the hole into
 * a quarter of the app, `placeBy` turns that quarter into an offset from the hole, and
 * `labelPosition` passes the result through `choose`, where a given coordinate wins. Nothing is
 * stored, so a changed field shows in the next call.
 */
#include "ui/help/HelpDataVO.h"

#include "base/consts/StyleConst.h"
#include "session/model/MainModel.h"

#include <cmath>

namespace {

// From the hole to its text.
constexpr double BESIDE_X = 270;
constexpr double BESIDE_Y = 40;
constexpr double STACKED_X = 35;
constexpr double STACKED_Y = 290;
constexpr double RIGHT_MARGIN = 5;

bool isSet(double value)
{
    // NaN differs from 0, so without the second test a missing circle would count as set.
    return value != 0 && !std::isnan(value);
}

/// Beside a hole in the left half; else below one at the top, and above one at the bottom.
QPointF placeBy(const HelpDataVO &bubble)
{
    const QPointF hole = bubble.circlePosition();
    // Keeps the text off the right edge: at a `labelWidth` of 200, x stays at least 305 short of
    // the app's width.
    const double stackedX =
        std::min(hole.x() + STACKED_X, StyleConst::APP_WIDTH() - 1.5 * bubble.labelWidth - RIGHT_MARGIN);

    switch (bubble.placing()) {
    case HelpCirclePlacing::TOP_LEFT:
    case HelpCirclePlacing::BOTTOM_LEFT:
        return hole + QPointF(BESIDE_X, BESIDE_Y);
    case HelpCirclePlacing::TOP_RIGHT:
        return {stackedX, hole.y() + STACKED_Y};
    case HelpCirclePlacing::BOTTOM_RIGHT:
        return {stackedX, hole.y() - STACKED_Y};
    case HelpCirclePlacing::NONE:
        break;
    }
    return {};
}

double choose(double given, double circle, double derived)
{
    if (isSet(given))
        return given;
    return isSet(circle) ? derived : 0;
}

} // namespace

HelpDataVO HelpDataVO::numbered(const QString &screen, int number)
{
    const MainModel *model = MainModel::instance();
    return {.header = model->getLocalizedString(screen + "HelpHeader" + QString::number(number)),
            .helpText = model->getLocalizedString(screen + "HelpText" + QString::number(number))};
}

HelpDataVO HelpDataVO::around(const QRectF &area) const
{
    HelpDataVO bubble = *this;
    bubble.circleX = area.center().x();
    bubble.circleY = area.center().y();
    // Replaces any padding the bubble had. An area centred on (300, 200) gives a circle position
    // of (205, 105).
    bubble.paddingLeft = bubble.paddingTop = -CIRCLE_DIAMETER / 2;
    return bubble;
}

HelpCirclePlacing HelpDataVO::placing() const
{
    using enum HelpCirclePlacing;
    // NaN survives the added padding, so one missing coordinate is enough for no hole.
    const QPointF hole = circlePosition();
    if (std::isnan(hole.x()) || std::isnan(hole.y()))
        return NONE;

    // Judged by the corner of the hole's square, not its centre. A corner exactly on a middle line
    // counts as left, or as bottom.
    const bool left = hole.x() <= StyleConst::APP_WIDTH() / 2;
    if (hole.y() < StyleConst::APP_HEIGHT() / 2)
        return left ? TOP_LEFT : TOP_RIGHT;
    return left ? BOTTOM_LEFT : BOTTOM_RIGHT;
}

QPointF HelpDataVO::labelPosition() const
{
    const QPointF derived = placeBy(*this);
    // Each axis is chosen alone, so a bubble may fix x and leave y to the hole.
    return {choose(labelX, circleX, derived.x()), choose(labelY, circleY, derived.y())};
}
