#pragma once

#include "charts/view/ColumnChart.h"
#include "features/details/calendar/TrainingCalendarLight.h"
#include "ui/view/BaseDataView.h"

#include <QVariantList>

/// The content of the narrow panel: a month of sessions, the index chart and the improvements. It waits under a
/// spinner of its skin's, which blocks nothing and moves along with the panel, and says so where its load has failed.
class TrainingSimpleView : public BaseDataView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TrainingCalendarLight *calendar READ calendar CONSTANT)
    Q_PROPERTY(ColumnChart *indexGraphComponent READ indexGraphComponent CONSTANT)
    Q_PROPERTY(QVariantList improvements MEMBER m_improvements NOTIFY stringsChanged)

public:
    explicit TrainingSimpleView(QObject *parent = nullptr);

    TrainingCalendarLight *calendar() { return &m_calendar; }
    ColumnChart *indexGraphComponent() { return &m_indexGraph; }

    void updateStrings() override;
    /// Its skin's spinner stands for the application's, which would block the screen behind the panel and stay where
    /// it is while the panel moves.
    void hideActivityIndicator() override {}

private:
    void commitData() override;
    void showActivityIndicator() override {}

    TrainingCalendarLight m_calendar{this};
    ColumnChart m_indexGraph{this};
    QVariantList m_improvements;
};
