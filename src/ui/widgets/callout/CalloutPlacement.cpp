/*
 * Computes a callout's place by treating the horizontal and vertical axes alike. `place` first
 * settles the positions and the gap that the arrow needs, then flips, then nudges, and only then
 * sets the arrow. The order matters: the nudge's margins depend on the side that the flip chose,
 * and the arrow is fitted to the body where it finally lies.
 */
#include "ui/widgets/callout/CalloutPlacement.h"

#include <algorithm>
#include <cmath>

namespace Callout {
namespace {

struct Span
{
    double start = 0;
    double length = 0;

    double end() const { return start + length; }
};

/// Everything about one axis. The rules are the same for both.
struct Axis
{
    Span owner;
    Span screen;
    double bodyLength = 0;
    Position position = Auto;

    bool isOutside() const { return position == Before || position == After; }
};

// `Auto` and `Middle` both fall to the default and centre the body: an owner from 100 to 140 puts
// a body of 60 at 90. With a gap of 10, `Before` would put it at 30.
double startAt(const Axis &axis, Position position, double gap)
{
    switch (position) {
    case Before:
        return axis.owner.start - gap - axis.bodyLength;
    case Start:
        return axis.owner.start;
    case End:
        return axis.owner.end() - axis.bodyLength;
    case After:
        return axis.owner.end() + gap;
    default:
        return axis.owner.start + (axis.owner.length - axis.bodyLength) / 2;
    }
}

// Tests against the bare screen edges, without `MARGIN`.
bool fits(const Axis &axis, Position position, double gap)
{
    const double start = startAt(axis, position, gap);
    return start >= axis.screen.start && start + axis.bodyLength <= axis.screen.end();
}

// When neither side has room the requested one stays, and `nudgedBody` then pulls the callout in.
void flipIfNeeded(Axis &axis, double gap)
{
    const Position opposite = axis.position == Before ? After : Before;
    if (axis.isOutside() && !fits(axis, axis.position, gap) && fits(axis, opposite, gap))
        axis.position = opposite;
}

/// The side with the arrow keeps no margin, only the room for the arrow itself.
Span nudgedBody(const Axis &axis, double gap)
{
    const double lowest = axis.screen.start + (gap > 0 && axis.position == After ? gap : MARGIN);
    const double highest = axis.screen.end() - (gap > 0 && axis.position == Before ? gap : MARGIN) - axis.bodyLength;
    // The outer `max` lets the lower limit win when the body is longer than its room, so its start
    // stays on the screen. On a screen from 0 to 400, a body of 100 without a gap can start at 292
    // at the latest.
    return {std::round(std::max(lowest, std::min(startAt(axis, axis.position, gap), highest))), axis.bodyLength};
}

/// Over the middle of the owner's visible part, or of the body when that is the smaller of the two.
Span arrowAlong(const Axis &axis, Span body, double width)
{
    const double from = std::max(axis.owner.start, axis.screen.start);
    const double visible = std::max(0.0, std::min(axis.owner.end(), axis.screen.end()) - from);
    // An owner from 10 to 50 under a body from 8 to 108 gives a centre of 30, so an arrow 16 wide
    // starts at 22. The limits below keep the arrow from leaving the body's ends.
    const double centre = body.length <= visible ? body.start + body.length / 2 : from + visible / 2;
    return {std::floor(std::max(body.start, std::min(centre - width / 2, body.end() - width))), width};
}

Span arrowAcross(const Axis &axis, Span body, double depth)
{
    return {axis.position == After ? body.start - depth : body.end(), depth};
}

QRectF rect(Span x, Span y)
{
    return {x.start, y.start, x.length, y.length};
}

} // namespace

Placement place(const Request &request)
{
    const auto &[owner, screen, body, arrow, horizontal, vertical] = request;
    Axis x{{owner.x(), owner.width()}, {screen.x(), screen.width()}, body.width(), horizontal};
    Axis y{{owner.y(), owner.height()}, {screen.y(), screen.height()}, body.height(), vertical};
    // With both axes on `Auto` the callout goes below its owner. Beside the owner, a vertical
    // `Auto` stays and means centred.
    if (y.position == Auto && !x.isOutside())
        y.position = After;

    // A callout that covers its owner, or lies off its corner, has nothing to point along.
    const double xGap = x.isOutside() && !y.isOutside() ? arrow.height() : 0;
    // At most one of the two gaps is above zero. Both use the arrow's height, because its size is
    // given as it points up and the height is its depth on either axis.
    const double yGap = y.isOutside() && !x.isOutside() ? arrow.height() : 0;
    flipIfNeeded(x, xGap);
    flipIfNeeded(y, yGap);

    const Span bodyX = nudgedBody(x, xGap);
    const Span bodyY = nudgedBody(y, yGap);
    // Without a gap the arrow stays empty and the direction `None`.
    Placement placement{.body = rect(bodyX, bodyY)};
    if (yGap > 0) {
        placement.direction = y.position == After ? Up : Down;
        placement.arrow = rect(arrowAlong(x, bodyX, arrow.width()), arrowAcross(y, bodyY, yGap));
    } else if (xGap > 0) {
        placement.direction = x.position == After ? Left : Right;
        placement.arrow = rect(arrowAcross(x, bodyX, xGap), arrowAlong(y, bodyY, arrow.width()));
    }
    return placement;
}

} // namespace Callout
