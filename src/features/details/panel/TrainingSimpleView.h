#pragma once

#include "charts/view/ColumnChart.h"
#include "features/details/calendar/TrainingCalendarLight.h"
#include "ui/components/activityIndicator/UIActivityIndicator.h"
#include "ui/view/BaseDataView.h"

#include <QVariantList>

/// The content of the narrow panel: a month of sessions, the index chart and the improvements. It waits under a
/// spinner of its own, which blocks nothing.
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
    void hideActivityIndicator() override { m_activityIndicator.hide(); }
    void derasterize() override;

private:
    void commitData() override;
    void showActivityIndicator() override;

    TrainingCalendarLight m_calendar{this};
    ColumnChart m_indexGraph{this};
    UIActivityIndicator m_activityIndicator{this};
    QVariantList m_improvements;
};
