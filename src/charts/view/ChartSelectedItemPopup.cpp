/*
 * Fits itself around the callout and paints it. place() runs when a chart is set and whenever its
 * callout changes, and turns the callout's bounds into the item's position and size; paint() and
 * paintedTexts() work back from that position to the anchor. layOut() alone decides where the
 * texts stand, and painting and measuring both go through it, so they agree.
 */
#include "charts/view/ChartSelectedItemPopup.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr qreal BORDER_WIDTH = 2;
constexpr qreal FILL_OPACITY = 0.8;
constexpr qreal RADIUS = ChartCallout::CIRCLE_RADIUS;

constexpr int TEXT_FLAGS = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;

/// Calls `write` with each text of the content, the room that it starts in, its font and its colour.
template <typename Write>
void layOut(const CalloutContent &content, Write write)
{
    // One unit wide because the left edge alone matters: the text is not clipped and runs on to
    // the right. The height centres it in its row.
    const auto room = [](qreal x, qreal y) { return QRectF(x, y, 1, ChartCallout::TEXT_HEIGHT); };
    write(content.title, room(0, 0), CalloutContent::titleFont(), content.titleInk.color());
    for (qsizetype i = 0; i < content.rows.size(); ++i) {
        const qreal y = content.rowY(i);
        write(content.rows[i].caption, room(0, y), CalloutContent::captionFont(), Theme::strongText());
        write(content.rows[i].value, room(content.valueX(), y), CalloutContent::valueFont(), Theme::strongText());
    }
}

void paintContent(QPainter &painter, const CalloutContent &content)
{
    layOut(content, [&](const QString &text, const QRectF &room, const QFont &font, const QColor &color) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(room, TEXT_FLAGS, text);
    });
}

} // namespace

void ChartSelectedItemPopup::follow(BaseChart *chart)
{
    connect(chart, &BaseChart::calloutChanged, this, &ChartSelectedItemPopup::place);
    place();
}

void ChartSelectedItemPopup::place()
{
    const std::optional<ChartCallout> &callout = chart()->callout();
    setVisible(callout.has_value());
    if (!callout)
        return;
    // The box is measured from the anchor, so the circle is a square around the origin here.
    const QRectF drawn = callout->box().united({-RADIUS, -RADIUS, 2 * RADIUS, 2 * RADIUS});
    // The margin leaves room for the outline's pen, and rounding goes outwards: 10.5 to 60.2
    // becomes 8.5 to 62.2 and then 8 to 63.
    const QRect bounds = (drawn.translated(callout->anchor) + (QMarginsF() + BORDER_WIDTH)).toAlignedRect();
    setPosition(bounds.topLeft());
    setSize(bounds.size());
    // Asked for explicitly, as the next callout can have the same size but other text.
    update();
}

void ChartSelectedItemPopup::paint(QPainter *painter)
{
    if (!chart() || !chart()->callout())
        return;
    const ChartCallout &callout = *chart()->callout();
    // The item lies on whole pixels and the anchor may not. The difference keeps the fraction, so
    // the origin is the exact anchor from here on.
    painter->translate(callout.anchor - position());

    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::accent());
    painter->drawEllipse(QPointF(0, 0), RADIUS, RADIUS);
    painter->setPen({Theme::accent(), BORDER_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    // Drawn after the circle and not quite opaque, so what lies beneath still shows through.
    painter->setBrush(Theme::alpha(Theme::page(), FILL_OPACITY));
    painter->drawPath(callout.outline());

    painter->translate(callout.contentPosition());
    paintContent(*painter, callout.content);
}

QList<QRectF> ChartSelectedItemPopup::paintedTexts() const
{
    if (!chart() || !chart()->callout())
        return {};
    const ChartCallout &callout = *chart()->callout();
    const QPointF origin = callout.anchor - position() + callout.contentPosition();
    QList<QRectF> texts;
    layOut(callout.content, [&](const QString &text, const QRectF &room, const QFont &font, const QColor &) {
        if (!text.isEmpty())
            texts.append(QFontMetricsF(font).boundingRect(room, TEXT_FLAGS, text).translated(origin));
    });
    return texts;
}
