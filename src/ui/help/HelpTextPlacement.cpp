#include "ui/help/HelpTextPlacement.h"

#include "ui/components/PaintedItem.h"

#include <QColor>
#include <QLineF>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace {

constexpr int STEP = 4;
constexpr qreal FAINTEST = 0.05;
/// A rectangle at most this thick is a rule, which shows through a help text as plainly as a text does.
constexpr qreal THICKEST_RULE = 4;
/// How much a move of one pixel weighs against a square pixel of the screen hidden by a ground.
constexpr qreal MOVE_WEIGHT = 40;
/// Controls this near what can be seen of the ring are its neighbours, which tell what lies around the control that
/// it explains: a tile or two of a menu beside the one that the ring explains.
constexpr qreal NEIGHBOURHOOD = 200;
/// How much more a neighbour hidden by a ground weighs than any other content.
constexpr qreal NEIGHBOUR_WEIGHT = 4;

using HelpTextPlacement::Block;
using HelpTextPlacement::Content;

/// The moves on a grid that keep `block` inside `room`, those of a block with a ring only where it stays near the
/// ring, the shortest first.
QList<QPointF> movesByLength(const Block &block, const QRectF &room)
{
    const QRectF whole = block.whole();
    const auto steps = [](qreal from, qreal to) {
        return std::pair(int(std::ceil(from / STEP)), int(std::floor(to / STEP)));
    };
    const auto [left, right] = steps(room.left() - whole.left(), room.right() - whole.right());
    const auto [up, down] = steps(room.top() - whole.top(), room.bottom() - whole.bottom());
    QList<QPointF> moves;
    for (int y = up; y <= down; ++y) {
        for (int x = left; x <= right; ++x) {
            const QPointF move(x * STEP, y * STEP);
            if (!block.ring || block.ring->gapTo(whole.translated(move)) <= HelpTextPlacement::NEAR)
                moves.append(move);
        }
    }
    std::ranges::stable_sort(moves, {}, [](QPointF move) { return QPointF::dotProduct(move, move); });
    return moves;
}

bool meetsAny(const QRectF &rect, const QList<QRectF> &others)
{
    return std::ranges::any_of(others, [&](const QRectF &other) { return rect.intersects(other); });
}

/// Covers nothing of the screen and reads as one with none of its texts.
bool isClear(const Block &block, const Content &screen)
{
    const QRectF padded = block.whole() + (QMarginsF() + HelpTextPlacement::GAP);
    return (!block.ring || block.ring->gapTo(block.whole()) >= HelpTextPlacement::GAP) && !meetsAny(padded, screen.all)
           && !meetsAny(block.text + HelpTextPlacement::READING_GAP, screen.texts);
}

/// What a ground there hides, weighed; none where it leaves the room, cuts a text in two, hides a row of titles or
/// the ring, or where the icon beside it covers anything.
std::optional<qreal> hiddenUnderGround(const Block &block, const Content &screen, const QList<QRectF> &neighbours,
                                       const QRectF &room)
{
    const QRectF ground = block.text + (QMarginsF() + HelpTextPlacement::GROUND_MARGIN);
    if (!room.contains(ground) || (block.ring && block.ring->gapTo(ground) <= 0))
        return std::nullopt;
    if (!block.icon.isEmpty()) {
        if ((block.ring && block.ring->gapTo(block.icon) < HelpTextPlacement::GAP)
            || meetsAny(block.icon + (QMarginsF() + HelpTextPlacement::GAP), screen.all))
            return std::nullopt;
    }
    if (meetsAny(ground, screen.headings))
        return std::nullopt;
    if (std::ranges::any_of(screen.texts,
                            [&](const QRectF &text) { return text.intersects(ground) && !ground.contains(text); }))
        return std::nullopt;
    const auto area = [&ground](const QRectF &rect) {
        const QRectF under = rect & ground;
        return under.width() * under.height();
    };
    qreal hidden = 0;
    for (const QRectF &content : screen.all)
        hidden += area(content);
    for (const QRectF &neighbour : neighbours)
        hidden += (NEIGHBOUR_WEIGHT - 1) * area(neighbour);
    return hidden;
}

Block moved(const Block &block, QPointF move)
{
    return {block.text.translated(move), block.icon.translated(move), block.ring};
}

/// A button is in the way as a whole, not only where its label is.
bool isButton(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton");
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

bool isRule(const QQuickItem *item)
{
    if (!item->inherits("QQuickRectangle"))
        return false;
    const qreal thickness = std::min(item->width(), item->height());
    return thickness > 0 && thickness <= THICKEST_RULE && item->property("color").value<QColor>().alpha() > 0;
}

/// The part of a text item that its characters cover, in its own coordinates.
QRectF inkOf(const QQuickItem *item)
{
    const QSizeF content(item->property("contentWidth").toReal(), item->property("contentHeight").toReal());
    if (content.isEmpty())
        return {};
    const int horizontal = item->property("horizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    const qreal x = horizontal & Qt::AlignRight     ? item->width() - content.width()
                    : horizontal & Qt::AlignHCenter ? (item->width() - content.width()) / 2
                                                    : 0;
    const qreal y = vertical & Qt::AlignBottom    ? item->height() - content.height()
                    : vertical & Qt::AlignVCenter ? (item->height() - content.height()) / 2
                                                  : 0;
    return {QPointF(x, y), content};
}

void collect(const QQuickItem *item, qreal opacity, const QRectF &clip, const QRectF &hidden,
             HelpTextPlacement::Content &found)
{
    opacity *= item->opacity();
    if (!item->isVisible() || opacity < FAINTEST)
        return;
    QRectF within = clip;
    // A text input's bounding rectangle is its text's, not what it clips to.
    if (item->clip())
        within &= item->mapRectToScene(item->clipRect());
    if (within.isEmpty())
        return;

    const auto *painted = qobject_cast<const PaintedItem *>(item);
    const bool hasText = isText(item) && !item->property("text").toString().isEmpty();
    const bool isHeading = item->property("helpHeading").toBool();
    if (hasText || isButton(item) || (painted && painted->showsContent()) || isRule(item) || isHeading) {
        const QRectF ink = item->mapRectToScene(hasText ? inkOf(item) : item->boundingRect()) & within;
        if (!ink.isEmpty() && !hidden.contains(ink)) {
            found.all.append(ink);
            if (hasText)
                found.texts.append(ink);
            if (isHeading)
                found.headings.append(ink);
            if (isButton(item))
                found.controls.append(ink);
        }
    }
    if (painted) {
        // What a painted item paints outside its bounds does not show.
        const QRectF shown = item->mapRectToScene(item->boundingRect()) & within;
        for (const QRectF &text : painted->paintedTexts()) {
            const QRectF ink = item->mapRectToScene(text) & shown;
            if (!ink.isEmpty() && !hidden.contains(ink)) {
                found.all.append(ink);
                found.texts.append(ink);
            }
        }
    }
    for (const QQuickItem *child : item->childItems())
        collect(child, opacity, within, hidden, found);
}

} // namespace

qreal HelpTextPlacement::Circle::gapTo(const QRectF &rect) const
{
    const QPointF nearest(std::clamp(centre.x(), rect.left(), rect.right()),
                          std::clamp(centre.y(), rect.top(), rect.bottom()));
    return std::max(0.0, QLineF(centre, nearest).length() - radius);
}

HelpTextPlacement::Place HelpTextPlacement::place(const Block &block, const Content &screen, const QRectF &room)
{
    if (isClear(block, screen))
        return {};
    const QList<QPointF> moves = movesByLength(block, room | block.whole());
    for (const QPointF &move : moves) {
        if (isClear(moved(block, move), screen))
            return {move};
    }

    QList<QRectF> neighbours;
    if (block.ring) {
        for (const QRectF &control : screen.controls) {
            if (block.ring->gapTo(control) <= NEIGHBOURHOOD)
                neighbours.append(control);
        }
    }
    std::optional<Place> best;
    qreal lowest = 0;
    for (const QPointF &move : moves) {
        const qreal length = std::sqrt(QPointF::dotProduct(move, move));
        if (best && MOVE_WEIGHT * length >= lowest)
            break;
        if (const auto hidden = hiddenUnderGround(moved(block, move), screen, neighbours, room)) {
            if (const qreal cost = *hidden + MOVE_WEIGHT * length; !best || cost < lowest) {
                best = Place{move, true};
                lowest = cost;
            }
        }
    }
    return best.value_or(Place{{}, true});
}

HelpTextPlacement::Content HelpTextPlacement::visibleContent(const QQuickItem *layer, const QRectF &hidden)
{
    Content content;
    if (layer)
        collect(layer, 1, layer->mapRectToScene(layer->boundingRect()), hidden, content);
    return content;
}
