/*
 * Turns values into places on the canvas, and points on the canvas back into the items and icons
 * drawn there.
 */
#include "charts/geometry/ChartScene.h"

#include <QLineF>

#include <algorithm>

bool ChartItemRenderer::contains(QPointF point) const
{
    // A round item leaves the corners of its square hit area to whatever lies beneath.
    return round ? QLineF(hitArea.center(), point).length() <= hitArea.width() / 2 : hitArea.contains(point);
}

qreal ChartScene::heightOf(double value) const
{
    return ranges.maxValueY > 0 ? canvas.height() * value / ranges.maxValueY : 0;
}

qreal ChartScene::xOf(double value, qreal width) const
{
    const double span = ranges.maxValueX - ranges.minValueX;
    // In a range from 2 to 6 over a width of 200, the value 3 lies at 50.
    return span != 0 ? width * (value - ranges.minValueX) / span : width / 2;
}

const ChartItemRenderer *ChartScene::itemAt(QPointF point) const
{
    // Searched from the end, because later items lie over earlier ones.
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const auto &item) { return item.contains(point); });
    return hit != items.rend() ? &*hit : nullptr;
}

const ChartIconRenderer *ChartScene::iconAt(QPointF point) const
{
    const auto hit =
        std::find_if(icons.rbegin(), icons.rend(), [&](const auto &icon) { return icon.frame.contains(point); });
    return hit != icons.rend() ? &*hit : nullptr;
}
