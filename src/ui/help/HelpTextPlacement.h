#pragma once

#include <QList>
#include <QRectF>

#include <optional>

class QQuickItem;

/// Keeps a help text clear of the texts of the screen under the veil, which would show through between its lines.
namespace HelpTextPlacement {

/// Room kept between the help text and what it must keep clear of.
constexpr qreal GAP = 12;

/// The least move of `block` after which it overlaps no obstacle and lies inside `room`: none when it already does,
/// nothing when no move within reach does. Moves go in steps of a few design pixels.
std::optional<QPointF> clearingMove(const QRectF &block, const QList<QRectF> &obstacles, const QRectF &room);

/// What can be seen of a screen, in scene coordinates.
struct Content
{
    /// Texts, buttons, painted items that show content such as charts and pictures, and rules such as a field's.
    QList<QRectF> all;
    /// Rows of titles, such as a grid's column titles, which a help text often explains and must leave in sight even
    /// where it has a ground of its own. They are among `all` too.
    QList<QRectF> headings;
    /// Buttons with their labels, among `all` too: a help text with a ground of its own leaves those near its ring in
    /// sight where it can, for they tell what lies around the control it explains.
    QList<QRectF> controls;
};

/// What can be seen in `layer`: what its ancestors clip away, and what lies wholly in `hidden`, is left out. An item
/// with a true `helpHeading` property is a heading row.
Content visibleContent(const QQuickItem *layer, const QRectF &hidden = {});

} // namespace HelpTextPlacement
