#pragma once

#include "charts/geometry/ChartScene.h"
#include "ui/theme/Theme.h"

#include <QPainterPath>

/// What the callout of a tapped item says: a title above rows of a caption and a value.
struct CalloutContent
{
    struct Row
    {
        QString caption;
        QString value;
    };

    QString title;
    QList<Row> rows;
    /// Between the widest caption and the values.
    qreal valueGap = 5;
    qreal rowStep = 20;
    Ink titleInk = Theme::accent;

    static QFont titleFont() { return Theme::font(Theme::captionSize(), QFont::DemiBold); }
    static QFont captionFont() { return Theme::font(Theme::captionSize()); }
    static QFont valueFont() { return titleFont(); }

    qreal rowY(qsizetype row) const { return 5 + rowStep * double(row + 1); }
    qreal valueX() const;
    QSizeF size() const;
};

/// A callout that points at an item. Its shapes are measured from the anchor.
struct ChartCallout
{
    /// The side of the box on which the arrow is.
    enum Direction { ARROW_LEFT, ARROW_RIGHT };

    static constexpr qreal CIRCLE_RADIUS = 5;
    static constexpr qreal TEXT_HEIGHT = 18;

    CalloutContent content;
    /// In the chart.
    QPointF anchor;
    Direction direction = ARROW_LEFT;

    QRectF box() const;
    QPointF contentPosition() const;
    /// The box and its arrow.
    QPainterPath outline() const;
};
