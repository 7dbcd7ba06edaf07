#pragma once

#include "ui/components/PaintedItem.h"
#include "ui/widgets/callout/CalloutPlacement.h"

/// Draws a callout's body and arrow as one shape, and takes the place that they need.
class CalloutOutline : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF body MEMBER m_body NOTIFY shapeChanged)
    Q_PROPERTY(QRectF arrow MEMBER m_arrow NOTIFY shapeChanged)
    Q_PROPERTY(Callout::Direction arrowDirection MEMBER m_direction NOTIFY shapeChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY shapeChanged)

public:
    explicit CalloutOutline(QQuickItem *parent = nullptr);
    /// Only an outline or a ground.
    bool showsContent() const override { return false; }

    void paint(QPainter *painter) override;

signals:
    void shapeChanged();

private:
    QPolygonF arrowShape() const;

    QRectF m_body;
    QRectF m_arrow;
    Callout::Direction m_direction = Callout::None;
    QColor m_borderColor;
};
