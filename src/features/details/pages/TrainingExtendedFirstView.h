#pragma once

#include "charts/view/ColumnChart.h"
#include "charts/view/LineChart.h"
#include "features/details/calendar/TrainingCalendarLight.h"
#include "features/details/pages/BaseExtendedView.h"

#include <QVariantList>

/// The statistics page: two months of sessions, the training's figures, and five charts that a tap enlarges.
class TrainingExtendedFirstView : public BaseExtendedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TrainingCalendarLight *calendar READ calendar CONSTANT)
    Q_PROPERTY(TrainingCalendarLight *nextMonthCalendar READ nextMonthCalendar CONSTANT)
    Q_PROPERTY(ColumnChart *indexGraphComponent READ indexGraphComponent CONSTANT)
    Q_PROPERTY(ColumnChart *timeGraph READ timeGraph CONSTANT)
    Q_PROPERTY(LineChart *memoryZRTGraph READ memoryZRTGraph CONSTANT)
    Q_PROPERTY(LineChart *instructionsZRTGraph READ instructionsZRTGraph CONSTANT)
    Q_PROPERTY(LineChart *mathZRTGraph READ mathZRTGraph CONSTANT)
    Q_PROPERTY(QVariantList figures MEMBER m_figures NOTIFY stringsChanged)
    Q_PROPERTY(bool hasZRTData MEMBER m_hasZRTData NOTIFY committed)
    Q_PROPERTY(bool showZRTAddUpGraph MEMBER m_showZRTAddUpGraph NOTIFY committed)

public:
    TrainingExtendedFirstView();

    TrainingCalendarLight *calendar() { return &m_calendar; }
    TrainingCalendarLight *nextMonthCalendar() { return &m_nextMonthCalendar; }
    ColumnChart *indexGraphComponent() { return &m_indexGraph; }
    ColumnChart *timeGraph() { return &m_timeGraph; }
    LineChart *memoryZRTGraph() { return &m_memoryGraph; }
    LineChart *instructionsZRTGraph() { return &m_instructionsGraph; }
    LineChart *mathZRTGraph() { return &m_mathGraph; }

    void updateStrings() override;
    QList<HelpDataVO> getHelpItems() override;

signals:
    void committed();

private:
    void commitData() override;
    void validateOnScroll() override;
    /// Each with its task.
    QList<std::pair<LineChart *, int>> zrtGraphs();
    void linkCalendars();
    void showDay(int treatmentDay);

    TrainingCalendarLight m_calendar{this};
    TrainingCalendarLight m_nextMonthCalendar{this};
    ColumnChart m_indexGraph{this};
    ColumnChart m_timeGraph{this};
    LineChart m_memoryGraph{this};
    LineChart m_instructionsGraph{this};
    LineChart m_mathGraph{this};
    QVariantList m_figures;
    bool m_hasZRTData = false;
    bool m_showZRTAddUpGraph = false;
};
