#pragma once

#include <QImage>
#include <QRectF>
#include <QStringList>

class QPainter;

/// Draws the picture of a key. One drawing serves both densities, so a key's "_160" or "_320" may be left out.
/// A key without a picture draws nothing. QML uses `Picture`.
namespace Pictures {

struct Options
{
    /// Rounds the corners; half the side makes a disc.
    qreal radius = 0;
    /// Fills the frame even with a picture that would otherwise be shown whole.
    bool crop = false;
};

bool exists(const QString &key);
QStringList keys();
/// In design pixels.
QSizeF naturalSize(const QString &key);

void paint(QPainter &painter, const QString &key, const QRectF &frame, const Options &options = {});
QImage image(const QString &key, QSize pixels);

} // namespace Pictures
