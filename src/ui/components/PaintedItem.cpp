#include "ui/components/PaintedItem.h"

#include "ui/theme/ColorStyleModel.h"

#include <QLineF>
#include <QQuickWindow>

#include <algorithm>

PaintedItem::PaintedItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged, this, [this] { update(); });
    followWindow(window());
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange)
        followWindow(data.window);
    QQuickPaintedItem::itemChange(change, data);
}

/// No signal tells an item that an ancestor's scale changed, so it looks before each frame that is drawn anyway.
void PaintedItem::followWindow(QQuickWindow *window)
{
    disconnect(m_frameConnection);
    if (window)
        m_frameConnection = connect(window, &QQuickWindow::afterAnimating, this, &PaintedItem::fitTextureToScreen);
}

void PaintedItem::fitTextureToScreen()
{
    if (!isVisible() || size().isEmpty())
        return;
    const QPointF origin = mapToScene({0, 0});
    const auto pixelsTo = [&](QPointF corner) {
        return std::max(1, qRound(QLineF(origin, mapToScene(corner)).length()));
    };
    const QSize pixels(pixelsTo({width(), 0}), pixelsTo({0, height()}));
    if (pixels == textureSize())
        return;
    setTextureSize(pixels);
    update();
}
