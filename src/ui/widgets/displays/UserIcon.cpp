/*
 * Paints the given image fitted into the item, or a person icon on an accent-coloured ellipse when
 * there is none, and repaints on each new image.
 */
#include "ui/widgets/displays/UserIcon.h"

#include "ui/pictures/Icons.h"
#include "ui/theme/Theme.h"

#include <QImage>
#include <QPainter>

UserIcon::UserIcon(QQuickItem *parent)
    : PaintedItem(parent)
{
    connect(this, &UserIcon::imageChanged, this, [this] { update(); });
}

void UserIcon::paint(QPainter *painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);

    const auto image = m_image.value<QImage>();
    // Also true when the variant holds nothing that converts to a `QImage`.
    if (image.isNull()) {
        const qreal margin = width() / 5;
        painter->setBrush(Theme::accent());
        painter->drawEllipse(boundingRect());
        Icons::paint(*painter, "person", boundingRect().adjusted(margin, margin, -margin, -margin),
                     Theme::textOnAccent());
        return;
    }

    // An image of 200 by 100 in an item of 50 by 50 gets a frame of 50 by 25, centred.
    QRectF frame({}, QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio));
    frame.moveCenter(boundingRect().center());
    // The painter's own smoothing samples too few pixels to shrink a photograph well.
    const QSize pixels = painter->deviceTransform().mapRect(frame).size().toSize();
    // Shows through where the image is transparent.
    painter->fillRect(frame, Theme::page());
    // The frame already has the right proportions, so the image fills its device pixels exactly.
    painter->drawImage(frame, image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
