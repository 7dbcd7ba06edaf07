#include "ui/help/HelpTextPlacement.h"

#include "ui/components/PaintedItem.h"

#include <QColor>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace {

constexpr int STEP = 4;
constexpr int REACH = 320;
constexpr qreal FAINTEST = 0.05;
/// A rectangle at most this thick is a rule, which shows through a help text as plainly as a text does.
constexpr qreal THICKEST_RULE = 4;

/// Every move within reach, the shortest first.
const QList<QPointF> &movesByLength()
{
    static const QList<QPointF> moves = [] {
        QList<QPointF> all;
        for (int dy = -REACH; dy <= REACH; dy += STEP) {
            for (int dx = -REACH; dx <= REACH; dx += STEP) {
                if (dx * dx + dy * dy <= REACH * REACH)
                    all.append(QPointF(dx, dy));
            }
        }
        std::ranges::stable_sort(all, {}, [](QPointF move) { return QPointF::dotProduct(move, move); });
        return all;
    }();
    return moves;
}

bool isClear(const QRectF &block, const QList<QRectF> &obstacles, const QRectF &room)
{
    const QRectF padded = block.adjusted(-HelpTextPlacement::GAP, -HelpTextPlacement::GAP, HelpTextPlacement::GAP,
                                         HelpTextPlacement::GAP);
    return room.contains(block)
           && std::ranges::none_of(obstacles, [&](const QRectF &obstacle) { return padded.intersects(obstacle); });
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
            if (isHeading)
                found.headings.append(ink);
            if (isButton(item))
                found.controls.append(ink);
        }
    }
    for (const QQuickItem *child : item->childItems())
        collect(child, opacity, within, hidden, found);
}

} // namespace

std::optional<QPointF> HelpTextPlacement::clearingMove(const QRectF &block, const QList<QRectF> &obstacles,
                                                       const QRectF &room)
{
    for (const QPointF &move : movesByLength()) {
        if (isClear(block.translated(move), obstacles, room))
            return move;
    }
    return std::nullopt;
}

HelpTextPlacement::Content HelpTextPlacement::visibleContent(const QQuickItem *layer, const QRectF &hidden)
{
    Content content;
    if (layer)
        collect(layer, 1, layer->mapRectToScene(layer->boundingRect()), hidden, content);
    return content;
}
