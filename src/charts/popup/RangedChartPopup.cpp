/*
 * Keeps all records of the small chart and hands the enlarged one only those within the current
 * window. Paging, the picker and the first load all go through setSpecifiedRange, which filters
 * the full copy afresh, so a narrowed window can widen again.
 */
#include "charts/popup/RangedChartPopup.h"

#include "session/model/MainModel.h"

#include <algorithm>
#include <utility>

RangedChartPopup::RangedChartPopup(RecordChart *chart)
    : ChartPopup(chart)
{
    chart->setValidateMinimum(true);
    connect(&m_rangeCallout, &RangeCallout::close, this, &RangedChartPopup::setSpecifiedRange);
}

void RangedChartPopup::setGraphData(const RecordChart &source)
{
    copyFrom(source);
    m_records = source.dataProvider();
    for (const Value &record : std::as_const(m_records)) {
        if (const int day = dayOf(record); day > 0) {
            // An empty window marks that no day was found yet, so the first day isn't compared
            // with the initial bounds. Days 0, 3 and 7 give 3 to 7.
            m_days = {m_window ? std::min(m_days.first, day) : day, std::max(m_days.last, day)};
            m_window = m_days;
        }
    }
    // The axis spans the days that the range names from the start: the empty record of day 0, which would take it
    // back to 0, goes as with any other range.
    if (m_window)
        setSpecifiedRange(*m_window);
    else
        emit windowChanged();
}

QString RangedChartPopup::rangeLabel() const
{
    if (!m_window)
        return {};
    return QString("%1-%2 ").arg(m_window->first).arg(m_window->last)
           + MainModel::instance()->getLocalizedString("sessions");
}

void RangedChartPopup::back()
{
    if (!canGoBack() || m_calloutVisible)
        return;
    // The step is cut short at day 1 to keep the window's length: 5-11 moves by min(7, 4) = 4 to
    // 1-7.
    const int step = std::min(m_window->last - m_window->first + 1, m_window->first - 1);
    setSpecifiedRange({m_window->first - step, m_window->last - step});
}

void RangedChartPopup::next()
{
    if (!canGoNext() || m_calloutVisible)
        return;
    // Likewise at the last day: with 10 as the last, 1-7 moves by 3 to 4-10.
    const int step = std::min(m_window->last - m_window->first + 1, m_days.last - m_window->last);
    setSpecifiedRange({m_window->first + step, m_window->last + step});
}

void RangedChartPopup::openCallout()
{
    if (!m_window)
        return;
    m_rangeCallout.load(*m_window, m_days);
    setCalloutVisible(!m_calloutVisible);
}

void RangedChartPopup::setSpecifiedRange(const DayRange &window)
{
    setCalloutVisible(false);
    m_window = window;

    ValueList shown = m_records;
    shown.removeIf([&](const Value &record) { return dayOf(record) < window.first || dayOf(record) > window.last; });
    chart()->setWindow(window);
    chart()->setDataProvider(shown);
    emit windowChanged();
}

void RangedChartPopup::onPress(QPointF scenePoint)
{
    ChartPopup::onPress(scenePoint);
    // A press beside the picker hides it, even if the press lies within the dialog.
    if (!covers(findItem("rangeCallout"), scenePoint))
        setCalloutVisible(false);
}

void RangedChartPopup::setCalloutVisible(bool visible)
{
    if (std::exchange(m_calloutVisible, visible) != visible)
        emit calloutVisibleChanged();
}
