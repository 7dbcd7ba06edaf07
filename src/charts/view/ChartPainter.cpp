/*
 * Paints a chart's scene in layers and reports where its texts end up. Both work from the canvas's
 * top left: the y labels stand still, while a scene wider than the canvas is clipped and shifted
 * by the scroll position. paintedTexts() repeats these steps on the labels' rectangles, so a
 * change to the clipping or shifting in paint() has to be made there too.
 */
#include "charts/view/ChartPainter.h"

#include "charts/geometry/Axis.h"
#include "ui/pictures/GamesIcons.h"
#include "ui/pictures/Pictures.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

/// The labels of a scrolling scene show this far left of the canvas.
constexpr qreal LEFT_OVERHANG = 20;

/// The nearest rectangle of whole device pixels, so that bars have sharp edges and equal ones stay equally wide.
QRectF onPixels(const QRectF &rect, const QTransform &toDevice)
{
    // Rounding happens in device coordinates, and the result is mapped back because the painter
    // applies its transform again.
    const QRectF exact = toDevice.mapRect(rect);
    const qreal bottom = std::round(exact.bottom());
    // Measured up from the rounded bottom, so bars on one base line keep it; a bar lower than a
    // pixel still gets one.
    const qreal height = std::max(1.0, bottom - std::round(exact.top()));
    // Depends on the exact width alone, not on where the bar lies: 4.8 becomes 5 and 4.7 becomes
    // 4. Rounding both edges could make equal bars differ by a pixel.
    const qreal width = std::max(1.0, std::floor(exact.width() + 0.25));
    return toDevice.inverted().mapRect(
        QRectF(std::round(exact.center().x() - width / 2), bottom - height, width, height));
}

void paintBars(QPainter &painter, const QList<ChartBar> &bars, const QRectF &visible)
{
    for (const ChartBar &bar : bars) {
        // A bar without height intersects nothing and is left out, so the one-pixel minimum does
        // not make it show.
        if (bar.rect.intersects(visible)) {
            painter.fillRect(onPixels(bar.rect.intersected(visible), painter.deviceTransform()),
                             Theme::alpha(bar.ink.color(), bar.opacity));
        }
    }
}

void paintIcon(QPainter &painter, const ChartIconRenderer &icon)
{
    constexpr qreal border = ChartIconRenderer::BORDER_WIDTH;
    constexpr qreal radius = ChartIconRenderer::ICON_SIZE / 2;
    Pictures::paint(painter, GamesIcons::PROVIDER_BIG(icon.gameId),
                    icon.frame.adjusted(border, border, -border, -border), {.radius = radius, .crop = true});
    painter.setPen({icon.ring.color(), border});
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(icon.frame.center(), radius + 1, radius + 1);
}

/// The room in which a label is centred, about its centre before it is turned.
constexpr QRectF LABEL_ROOM(-50, -10, 100, 20);
// Text wider than the room is not cut: the room sets its centre, not a limit.
constexpr int LABEL_FLAGS = Qt::AlignCenter | Qt::TextDontClip;

QTransform placing(const ChartLabel &label)
{
    return QTransform::fromTranslate(label.centre.x(), label.centre.y()).rotate(label.rotation);
}

void paintLabels(QPainter &painter, const QList<ChartLabel> &labels, const QRectF &visible)
{
    for (const ChartLabel &label : labels) {
        if (!LABEL_ROOM.translated(label.centre).intersects(visible))
            continue;
        painter.save();
        // Combined with the current transform, so the label keeps the shifts for canvas and
        // scroll; restore() then keeps its turn from the next label.
        painter.setTransform(placing(label), true);
        painter.setFont(Axis::labelFont(label.strong));
        painter.setPen(Theme::text());
        painter.drawText(LABEL_ROOM, LABEL_FLAGS, label.text);
        painter.restore();
    }
}

/// As far as the label's characters reach, measured as a text item measures its text.
QRectF inkOf(const ChartLabel &label)
{
    const QFontMetricsF metrics(Axis::labelFont(label.strong));
    return placing(label).mapRect(metrics.boundingRect(LABEL_ROOM, LABEL_FLAGS, label.text));
}

/// Keeps a scrolling scene off the y axis. `whole` is the chart, measured from the canvas.
QPainterPath viewport(const QSizeF &canvas, const QRectF &whole)
{
    const qreal right = canvas.width();
    QPainterPath path;
    // The two rectangles form an L. For a canvas of 199 by 147, the upper one spans x 0 to 199
    // down to y 148; the lower one starts there, at x -20, which leaves the first x label room to
    // reach out to the left.
    path.addRect({QPointF(0, whole.top()), QPointF(right, canvas.height() + 1)});
    path.addRect({QPointF(-LEFT_OVERHANG, canvas.height() + 1), QPointF(right, whole.bottom())});
    return path;
}

} // namespace

void ChartPainter::follow(BaseChart *chart)
{
    connect(chart, &BaseChart::sceneChanged, this, &QQuickItem::update);
    connect(chart, &BaseChart::scrollPositionChanged, this, &QQuickItem::update);
    update();
}

bool ChartPainter::scrolls() const
{
    return chart()->scene().canvasWidth > chart()->scene().canvas.width();
}

QList<QRectF> ChartPainter::paintedTexts() const
{
    if (!chart())
        return {};
    const ChartScene &scene = chart()->scene();
    const QRectF visible = boundingRect().translated(-scene.canvas.topLeft());
    QList<QRectF> texts;
    const auto add = [&](const QRectF &ink) {
        if (const QRectF shown = ink & visible; !shown.isEmpty())
            texts.append(shown.translated(scene.canvas.topLeft()));
    };
    for (const ChartLabel &label : scene.yLabels)
        add(inkOf(label));
    const QPainterPath shown = scrolls() ? viewport(scene.canvas.size(), visible) : QPainterPath();
    for (const ChartLabel &label : scene.xLabels) {
        if (!scrolls()) {
            add(inkOf(label));
            continue;
        }
        QPainterPath ink;
        ink.addRect(inkOf(label).translated(-chart()->scrollPosition(), 0));
        // The clip is not a rectangle, so the label is cut with the path. One scrolled out of view
        // gives an empty rectangle, which add() drops.
        add(shown.intersected(ink).boundingRect());
    }
    return texts;
}

void ChartPainter::paint(QPainter *painter)
{
    if (!chart())
        return;
    const ChartScene &scene = chart()->scene();
    QRectF visible = boundingRect().translated(-scene.canvas.topLeft());
    painter->translate(scene.canvas.topLeft());
    // Painted before the clip and the scroll shift, so that these labels neither move nor get cut
    // by it.
    paintLabels(*painter, scene.yLabels, visible);

    if (scrolls()) {
        // Has to come before the shift, or the clip would travel with the scene.
        painter->setClipPath(viewport(scene.canvas.size(), visible), Qt::IntersectClip);
        painter->translate(-chart()->scrollPosition(), 0);
        // The visible part moves the other way: at a scroll of 30 it begins 30 further right in
        // the scene. Bars and labels outside it are skipped.
        visible.translate(chart()->scrollPosition(), 0);
    }

    paintBars(*painter, scene.grid, visible);
    paintBars(*painter, scene.bars, visible);
    for (const ChartLine &line : scene.lines) {
        painter->setPen({line.ink.color(), line.thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
        // Half a pixel down, where a thin line fills a row of pixels instead of greying two.
        painter->drawPolyline(line.points.translated(0, 0.5));
    }
    // Filled with the page's colour, the dots hide the line that runs through them, so they come
    // after the lines.
    painter->setBrush(Theme::page());
    for (const ChartDot &dot : scene.dots) {
        painter->setPen({dot.ink.color(), dot.thickness});
        painter->drawEllipse(dot.centre, dot.radius, dot.radius);
    }
    for (const ChartIconRenderer &icon : scene.icons)
        paintIcon(*painter, icon);
    paintLabels(*painter, scene.xLabels, visible);
}
