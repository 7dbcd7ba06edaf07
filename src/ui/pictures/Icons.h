#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

/// The icon font, for painters. QML uses `Icon`.
namespace Icons {
/// The text that draws the named icon; empty, with a warning, when the font has no such icon.
QString glyph(const QString &name);

/// Draws the icon as large as fits, in the middle of the rectangle.
void paint(QPainter &painter, const QString &name, const QRectF &rect, const QColor &color);
} // namespace Icons
