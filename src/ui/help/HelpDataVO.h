#pragma once

#include <QRectF>
#include <QString>

#include <limits>

enum class HelpCirclePlacing { NONE, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

/// One help bubble: a hole in the veil and a text beside it, in the coordinates of its overlay. The help overlay
/// begins at the right edge of the navigation panel; see `BaseView::helpRect`.
struct HelpDataVO
{
    static constexpr double CIRCLE_DIAMETER = 190;
    /// How far the rings reach beyond the hole.
    static constexpr double RING_MARGIN = 90;

    QString header{};
    QString helpText{}; ///< A backslash followed by n breaks the line.
    /// The top left corner of the hole's square, before padding. Without it there is no hole.
    double circleX = std::numeric_limits<double>::quiet_NaN();
    double circleY = std::numeric_limits<double>::quiet_NaN();
    double paddingLeft = 0;
    double paddingTop = 0;
    /// The place of the text. At 0 it follows from the hole's.
    double labelX = 0;
    double labelY = 0;
    double labelWidth = 200;
    double textPaddingLeft = 0;
    Qt::AlignmentFlag textAlign = Qt::AlignLeft;
    QString icon{}; ///< The key of a picture to the left of the text.
    QString additionalText{};
    double scrollPosition = 0; ///< Where the screen underneath scrolls to while this bubble shows.

    /// With the texts of the keys `<screen>HelpHeader<number>` and `<screen>HelpText<number>`.
    static HelpDataVO numbered(const QString &screen, int number);
    /// A copy whose hole is centred on `area`.
    HelpDataVO around(const QRectF &area) const;

    /// The top left corner of the hole's square, padding included.
    QPointF circlePosition() const { return {circleX + paddingLeft, circleY + paddingTop}; }
    HelpCirclePlacing placing() const;
    QPointF labelPosition() const;
};
