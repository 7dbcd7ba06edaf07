/*
 * Paints a keyed picture, mirrored or tinted on request. A new key also changes the implicit size,
 * while the other properties only repaint.
 */
#include "ui/pictures/Picture.h"

#include "ui/pictures/Pictures.h"

#include <QPainter>

Picture::Picture(QQuickItem *parent)
    : PaintedItem(parent)
{
    connect(this, &Picture::lookChanged, this, [this] { update(); });
    connect(this, &Picture::keyChanged, this, [this] {
        const QSizeF natural = Pictures::naturalSize(m_key);
        setImplicitSize(natural.width(), natural.height());
        update();
    });
}

void Picture::paint(QPainter *painter)
{
    if (m_mirror) {
        // The flip alone would draw to the left of the item.
        painter->translate(width(), 0);
        painter->scale(-1, 1);
    }
    Pictures::paint(*painter, m_key, boundingRect(), {.radius = m_radius, .crop = m_crop});

    if (m_tint.isValid() && m_tint.alpha() > 0) {
        // Keeps the alpha painted so far and replaces its colour, so this must follow the picture.
        painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter->fillRect(boundingRect().adjusted(-1, -1, 1, 1), m_tint);
    }
}
