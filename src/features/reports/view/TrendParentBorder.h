#pragma once

#include "ui/components/PaintedItem.h"

/// The frame of the reports' parent row, with a notch in its top edge that points up at the last crumb. It reaches
/// `NOTCH_HEIGHT` above the row, which lies below that.
class TrendParentBorder : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// In the item's own x; a negative value draws no notch.
    Q_PROPERTY(qreal notchX MEMBER m_notchX NOTIFY shapeChanged)

public:
    static constexpr qreal NOTCH_HEIGHT = 8;
    /// Only an outline or a ground.
    bool showsContent() const override { return false; }
    static constexpr qreal NOTCH_HALF_WIDTH = 8;
    static constexpr qreal LINE_WIDTH = 2;

    explicit TrendParentBorder(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void shapeChanged();

private:
    qreal m_notchX = -1;
};
