#pragma once

#include "charts/view/ChartItem.h"

/// Shows a chart's callout. It places itself in the chart, and is visible only while there is a callout.
class ChartSelectedItemPopup : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ChartItem::ChartItem;

    void paint(QPainter *painter) override;
    QList<QRectF> paintedTexts() const override;

private:
    void follow(BaseChart *chart) override;
    void place();
};
