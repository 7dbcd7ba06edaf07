/*
 * Shows a training's statistics by joining two calendars, a set of charts and a list of figures,
 * all owned by the page and read by QML. The calendars, charts and figures are filled from one
 * record, and a day chosen in either calendar goes to showDay. The figures are announced by
 * stringsChanged, so updateStrings has to replace them before it hands over to the base class.
 */
#pragma once

#include "features/details/calendar/TrainingCalendarLight.h"
#include "features/details/pages/BaseExtendedView.h"
#include "features/details/pages/TrainingCharts.h"

#include <QVariantList>

/// The statistics page: two months of sessions, the training's figures, and five charts that a tap enlarges.
class TrainingExtendedFirstView : public BaseExtendedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TrainingCalendarLight *calendar READ calendar CONSTANT)
    Q_PROPERTY(TrainingCalendarLight *nextMonthCalendar READ nextMonthCalendar CONSTANT)
    Q_PROPERTY(TrainingCharts *charts READ charts CONSTANT)
    Q_PROPERTY(QVariantList figures MEMBER m_figures NOTIFY stringsChanged)

public:
    TrainingExtendedFirstView();

    TrainingCalendarLight *calendar() { return &m_calendar; }
    TrainingCalendarLight *nextMonthCalendar() { return &m_nextMonthCalendar; }
    TrainingCharts *charts() { return &m_charts; }

    void updateStrings() override;
    QList<HelpDataVO> getHelpItems() override;

private:
    void commitData() override;
    void validateOnScroll() override;
    void linkCalendars();
    void showDay(int treatmentDay);

    TrainingCalendarLight m_calendar{this};
    TrainingCalendarLight m_nextMonthCalendar{this};
    TrainingCharts m_charts{TrainingCharts::Use::Statistics, this};
    QVariantList m_figures;
};
