#pragma once

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <optional>

/// A fixed colour, or one of the theme's, which is read when it is painted and so follows the scheme.
class Ink
{
public:
    Ink(QColor (*themeColor)())
        : m_themeColor(themeColor)
    {
    }
    Ink(QRgb rgb)
        : m_rgb(rgb)
    {
    }

    QColor color() const { return m_themeColor ? m_themeColor() : QColor::fromRgb(m_rgb); }

private:
    QColor (*m_themeColor)() = nullptr;
    QRgb m_rgb = 0;
};

/// A filled rectangle.
struct ChartBar
{
    QRectF rect;
    Ink ink;
    qreal opacity = 1;
};

/// An open line through points.
struct ChartLine
{
    QPolygonF points;
    Ink ink;
    qreal thickness = 1;
};

/// A white disc with an outline.
struct ChartDot
{
    QPointF centre;
    qreal radius;
    Ink ink;
    qreal thickness;
};

/// An exercise's round picture in a ring. It takes taps.
struct ChartIconRenderer
{
    static constexpr qreal ICON_SIZE = 30;
    static constexpr qreal BORDER_WIDTH = 3;
    static constexpr qreal SIZE = ICON_SIZE + 2 * BORDER_WIDTH;

    QRectF frame;
    int gameId;
    Ink ring;
};

/// One text of an axis.
struct ChartLabel
{
    QString text;
    QPointF centre;
    /// In degrees, about the centre.
    qreal rotation = 0;
    /// Sets a row apart from its neighbours.
    bool strong = false;
};

/// The tappable side of one drawn record.
struct ChartItemRenderer
{
    /// Of the record, in the list that was laid out.
    qsizetype index = 0;
    /// The left edge of what is drawn.
    qreal x = 0;
    QRectF hitArea;
    /// Where the callout points.
    QPointF anchor;
    /// Only the disc inside the hit area takes taps.
    bool round = false;

    bool contains(QPointF point) const;
};

/// The values that a chart spans. The y range starts at 0.
struct ChartRanges
{
    double minValueX = 0;
    double maxValueX = 0;
    double maxValueY = 0;
};

/// All that a chart shows at one size. Everything but `canvas` is measured from the top left corner of the canvas.
struct ChartScene
{
    /// The visible part of the data layer, in the chart.
    QRectF canvas;
    /// Of the whole data layer, which scrolls where this exceeds the width of `canvas`.
    qreal canvasWidth = 0;
    ChartRanges ranges;

    // In the order in which they are painted.
    QList<ChartBar> grid;
    QList<ChartBar> bars;
    QList<ChartLine> lines;
    QList<ChartDot> dots;
    QList<ChartIconRenderer> icons;
    QList<ChartLabel> xLabels;
    QList<ChartLabel> yLabels;

    QList<ChartItemRenderer> items;
    /// Of a line chart: the first of its highest dots, if that is above 0.
    std::optional<QPointF> peak;
    /// Of a timeline: the room of one column.
    qreal columnWidth = 0;

    /// The height of a value above the bottom of the canvas.
    qreal heightOf(double value) const;
    qreal yOf(double value) const { return canvas.height() - heightOf(value); }
    /// The place of a value when the x range is spread over `width`; the middle if the range is a single value.
    qreal xOf(double value, qreal width) const;

    /// The topmost at a point, or null.
    const ChartItemRenderer *itemAt(QPointF point) const;
    const ChartIconRenderer *iconAt(QPointF point) const;
};
