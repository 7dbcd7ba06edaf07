#pragma once

#include <QList>
#include <QRectF>

#include <optional>

class QQuickItem;

/// Keeps a help text clear of the texts of the screen under the veil, which would show through between its lines.
namespace HelpTextPlacement {

/// The least move of `block` after which it overlaps no obstacle and lies inside `room`: none when it already does,
/// nothing when no move within reach does. Moves go in steps of a few design pixels.
std::optional<QPointF> clearingMove(const QRectF &block, const QList<QRectF> &obstacles, const QRectF &room);

/// Where the texts that can be seen in `layer` lie (a button, and a painted item that shows content, count as one), in
/// scene coordinates: what their ancestors clip away, and what lies wholly in `hidden`, is left out.
QList<QRectF> visibleTexts(const QQuickItem *layer, const QRectF &hidden = {});

} // namespace HelpTextPlacement
