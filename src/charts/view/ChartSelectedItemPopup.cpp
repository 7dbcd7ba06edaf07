#include "charts/view/ChartSelectedItemPopup.h"

#include <QPainter>

namespace {

constexpr qreal BORDER_WIDTH = 2;
constexpr qreal FILL_OPACITY = 0.8;
constexpr qreal RADIUS = ChartCallout::CIRCLE_RADIUS;

void paintContent(QPainter &painter, const CalloutContent &content)
{
    const auto write = [&](const QString &text, QPointF corner, const QFont &font, const QColor &color) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRectF(corner, QSizeF(1, ChartCallout::TEXT_HEIGHT)),
                         Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
    };
    write(content.title, {0, 0}, CalloutContent::titleFont(), content.titleInk.color());
    for (qsizetype i = 0; i < content.rows.size(); ++i) {
        const qreal y = content.rowY(i);
        write(content.rows[i].caption, {0, y}, CalloutContent::captionFont(), Theme::strongText());
        write(content.rows[i].value, {content.valueX(), y}, CalloutContent::valueFont(), Theme::strongText());
    }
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
    const QRectF drawn = callout->box().united({-RADIUS, -RADIUS, 2 * RADIUS, 2 * RADIUS});
    const QRect bounds = (drawn.translated(callout->anchor) + (QMarginsF() + BORDER_WIDTH)).toAlignedRect();
    setPosition(bounds.topLeft());
    setSize(bounds.size());
    update();
}

void ChartSelectedItemPopup::paint(QPainter *painter)
{
    if (!chart() || !chart()->callout())
        return;
    const ChartCallout &callout = *chart()->callout();
    painter->translate(callout.anchor - position());

    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::accent());
    painter->drawEllipse(QPointF(0, 0), RADIUS, RADIUS);
    painter->setPen({Theme::accent(), BORDER_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    painter->setBrush(Theme::alpha(Theme::page(), FILL_OPACITY));
    painter->drawPath(callout.outline());

    painter->translate(callout.contentPosition());
    paintContent(*painter, callout.content);
}
