#pragma once

#include "charts/view/ChartItem.h"

/// Paints a chart's scene. It is as large as the chart: a wider scene moves through it, so no texture grows with the
/// number of trials.
class ChartPainter : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ChartItem::ChartItem;

    void paint(QPainter *painter) override;
    QList<QRectF> paintedTexts() const override;

private:
    void follow(BaseChart *chart) override;
    /// The scene is wider than the chart and moves through it.
    bool scrolls() const;
};
