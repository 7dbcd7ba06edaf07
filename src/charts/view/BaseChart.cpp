/*
 * Holds what the charts share: captions, selection, layout and callout. Setters that affect the
 * layout end in redraw(), which has the derived class build a scene inside the paddings and then
 * signals it. A tap goes through onClick() to the item under it and becomes a callout if the
 * derived class has content for that item. The scene is measured from the canvas and the callout
 * from the chart, so scrolling or a new layout drops the callout.
 */
#include "charts/view/BaseChart.h"

#include "charts/geometry/Axis.h"
#include "charts/vo/ExerciseVO.h"
#include "session/model/MainModel.h"

#include <utility>

BaseChart::BaseChart(QObject *parent)
    : QObject(parent)
{
}

QString BaseChart::localized(const QString &key)
{
    return MainModel::instance()->getLocalizedString(key);
}

void BaseChart::setCaption(QString &caption, const QString &text)
{
    if (std::exchange(caption, text) != text)
        emit captionsChanged();
}

void BaseChart::setColor(QRgb color)
{
    m_color = QColor::fromRgb(color);
    emit captionsChanged();
}

void BaseChart::describe(const ExerciseVO &exercise)
{
    setCaption(m_iconSource, exercise.gameIconClass());
    setGraphTitle(exercise.gameName());
    setTitleX(exercise.titleX());
    setTitleY(exercise.titleY());
}

void BaseChart::setSelected(bool selected)
{
    // In a chart that is not selectable the exchange does not run, and the stored state stays as
    // it was.
    if (m_selectable && std::exchange(m_selected, selected) != selected)
        emit selectedChanged();
}

void BaseChart::setCanvasPaddings(const QMarginsF &paddings)
{
    m_paddings = paddings;
    redraw();
}

void BaseChart::setValidateMinimum(bool validate)
{
    m_frame.validateMinimum = validate;
    redraw();
}

void BaseChart::setWindow(const DayRange &days)
{
    m_frame.window = days;
    redraw();
}

void BaseChart::setSize(const QSizeF &size)
{
    if (std::exchange(m_size, size) != size)
        redraw();
}

void BaseChart::setScrollPosition(qreal position)
{
    if (std::exchange(m_scrollPosition, position) == position)
        return;
    // The callout's anchor was worked out with the old position and would not move along with its
    // item.
    removeSelection();
    emit scrollPositionChanged();
}

void BaseChart::redraw()
{
    removeSelection();
    // A size of 259 by 237 with the default paddings leaves a canvas of 199 by 147. While the
    // paddings use up the whole size, as before a skin has set one, the scene is empty and
    // drawData() is not called.
    m_frame.canvas = QRectF({0, 0}, m_size).marginsRemoved(m_paddings);
    m_scene = m_frame.canvas.isEmpty() ? ChartScene() : drawData(m_frame);
    // The paddings are the room of the labels at the ends of the x axis.
    Axis::keepWithin(m_scene.xLabels, -m_scene.canvas.left(),
                     m_scene.canvasWidth + m_size.width() - m_scene.canvas.right());
    emit sceneChanged();
}

void BaseChart::tap(QPointF point)
{
    // The old callout closes even if the tap hits nothing, and tapped() comes last, when a new one
    // is in place.
    removeSelection();
    // Subtracting the place where the scene's origin shows reverses mapFromScene(): with the
    // canvas at 50 and a scroll of 30, a tap at x 100 is at 80 in the scene.
    onClick(point - mapFromScene({0, 0}));
    emit tapped();
}

void BaseChart::onClick(QPointF point)
{
    if (const ChartItemRenderer *item = m_scene.itemAt(point); item && m_itemSelectionEnabled)
        createPopup(*item);
}

void BaseChart::createPopup(const ChartItemRenderer &item)
{
    const std::optional<CalloutContent> content = createPopupContent(item.index);
    if (!content)
        return;
    const bool fits = fitsRightOf(item, content->size().width());
    m_callout = {*content, mapFromScene(item.anchor), fits ? ChartCallout::ARROW_LEFT : ChartCallout::ARROW_RIGHT};
    emit calloutChanged();
}

std::optional<CalloutContent> BaseChart::createPopupContent(qsizetype) const
{
    return {};
}

bool BaseChart::fitsRightOf(const ChartItemRenderer &item, qreal contentWidth) const
{
    // In a scene 199 wide, content of 100 opens to the right of items up to x 79. The scene's
    // whole width counts, not the part in view.
    return item.x + contentWidth + CALLOUT_ROOM <= canvasWidth();
}

void BaseChart::removeSelection()
{
    if (std::exchange(m_callout, std::nullopt))
        emit calloutChanged();
}
