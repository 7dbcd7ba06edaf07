/*
 * Draws icons from a font whose ligatures turn a name into a picture. A name is laid out first to
 * see whether it becomes a single glyph, and only then is its outline filled, scaled to the
 * rectangle.
 */
#include "ui/pictures/Icons.h"

#include "ui/theme/Fonts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int EM = 96;

QFont iconFont()
{
    QFont font(Fonts::iconFamily());
    font.setPixelSize(EM);
    // Hinting would fit the outline to the pixel grid of this size, but it is scaled afterwards.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// The font joins the letters of an icon's name into that icon, and leaves any other word as many glyphs.
bool exists(const QString &name)
{
    QTextLayout layout(name, iconFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 && runs.first().glyphIndexes().size() == 1;
}

} // namespace

QString Icons::glyph(const QString &name)
{
    if (name.isEmpty() || exists(name))
        return name;
    qWarning("No icon is named \"%ls\"", qUtf16Printable(name));
    return {};
}

void Icons::paint(QPainter &painter, const QString &name, const QRectF &rect, const QColor &color)
{
    const QFont font = iconFont();
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    // Text is placed by its baseline. This puts the em square's left edge and the ascent line at
    // -48, so a glyph 96 wide is centred on the origin.
    outline.addText(-EM / 2.0, QFontMetricsF(font).ascent() - EM / 2.0, font, glyph(name));

    // A rectangle of 24 by 40 gives 24 / 96 = 0.25.
    const qreal scale = std::min(rect.width(), rect.height()) / EM;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    painter.scale(scale, scale);
    painter.fillPath(outline, color);
    painter.restore();
}
