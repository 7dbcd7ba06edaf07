#pragma once

#include "session/vo/ViewVO.h"
#include "ui/widgets/grid/MobileGridComponentColumn.h"

#include <QStringList>

/// A training's plan as the columns and rows of a grid: one row for each day, one column for each task.
class TrainingPlanVO : public ViewVO
{
    Q_OBJECT

public:
    explicit TrainingPlanVO(QObject *parent = nullptr);

    /// Takes the server's list of days, and is then complete.
    void setTrainingPlanData(const Value &days);

    QList<MobileGridComponentColumn> trainingPlanHeaders() const;
    const ValueList &trainingPlanRows() const { return m_rows; }

    /// The cells show the plan's values in place of check marks.
    bool showDetails() const { return m_showDetails; }
    void setShowDetails(bool show) { m_showDetails = show; }

    void reset() override;

private:
    QStringList m_columnNames;
    ValueList m_rows;
    bool m_showDetails = false;
};
