#pragma once

#include "ui/components/PaintedItem.h"

/// The strip of a `LineScale` with its bars and its arrow. It is one bar wider than the scale, for a bar at the end.
class LineScaleMarks : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double min MEMBER m_min NOTIFY marksChanged)
    Q_PROPERTY(double max MEMBER m_max NOTIFY marksChanged)
    Q_PROPERTY(double length MEMBER m_length NOTIFY marksChanged)
    Q_PROPERTY(QList<double> values MEMBER m_values NOTIFY marksChanged)
    /// With two values: an arrow from the first to the second.
    Q_PROPERTY(bool isChange MEMBER m_isChange NOTIFY marksChanged)

public:
    explicit LineScaleMarks(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void marksChanged();

private:
    double m_min = 0;
    double m_max = 0;
    double m_length = 0;
    QList<double> m_values;
    bool m_isChange = false;
};
