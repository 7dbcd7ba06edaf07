#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>

#include <optional>

class QQuickItem;

/// Places a help text where it reads cleanly over the screen under the veil, whose texts would show through between
/// its lines, and near the ring that it explains.
namespace HelpTextPlacement {

/// Room kept between the help text and what it must keep clear of.
constexpr qreal GAP = 12;
/// A help text this near a text of the screen, beside it on its line or just above or below it, reads as one with it.
constexpr QMarginsF READING_GAP(96, 24, 96, 24);
/// How far a text's dark ground reaches beyond it.
constexpr qreal GROUND_MARGIN = 16;
/// A text with a ring stands at most this far from what can be seen of the ring, unless the bubble puts it farther.
constexpr qreal NEAR = 96;

/// What can be seen of a screen, in scene coordinates.
struct Content
{
    /// Texts, buttons, painted items that show content such as charts and pictures, and rules such as a field's.
    QList<QRectF> all;
    /// The texts among `all`, those that painted items paint among them, each as far as its characters reach. A
    /// ground hides a text whole or leaves it whole.
    QList<QRectF> texts;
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

/// What can be seen of a ring: the hole and the bright part of the rings around it.
struct Circle
{
    QPointF centre;
    qreal radius = 0;

    /// How far the rectangle lies outside the circle; 0 where they meet.
    qreal gapTo(const QRectF &rect) const;
};

/// The help texts with their icon, where the bubble puts them.
struct Block
{
    QRectF text;
    /// Stands beside the texts, moves with them and has no ground; empty where there is none.
    QRectF icon;
    std::optional<Circle> ring;

    QRectF whole() const { return icon.isEmpty() ? text : text | icon; }
};

struct Place
{
    QPointF move;
    /// The texts have a dark ground, which hides whatever lies wholly under it.
    bool backed = false;
};

/// Where the block reads cleanly. It stays where the bubble puts it if it reads cleanly there; else it moves the
/// least to a place near its ring, inside `room`, that covers neither the ring nor anything of the screen, and stands
/// off the screen's texts so far that it does not read as one with them. Where no such place is, it takes a ground,
/// and the place near where that ground cuts no text of the screen in two, leaves the ring and the rows of titles in
/// sight, and hides the least, the controls around the ring above all, for the shortest move. Where not even that is
/// possible, it keeps its place on a ground.
Place place(const Block &block, const Content &screen, const QRectF &room);

} // namespace HelpTextPlacement
