#pragma once

#include "features/details/pages/BaseExtendedView.h"
#include "ui/widgets/grid/MobileGridComponent.h"

/// The training's plan, a row for each day and a column for each task, with check marks or with the plan's values.
/// It can be e-mailed as a PDF.
class TrainingExtendedSixthView : public BaseExtendedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(MobileGridComponent *trainingPlanList READ trainingPlanList CONSTANT)
    Q_PROPERTY(bool showDetailedView MEMBER m_showDetailedView NOTIFY showDetailedViewChanged)

public:
    TrainingExtendedSixthView();

    MobileGridComponent *trainingPlanList() { return &m_grid; }

    /// Values in place of check marks.
    Q_INVOKABLE void showDetailed(bool detailed);
    /// Has the plan e-mailed, with check marks exactly when the grid shows them.
    Q_INVOKABLE void sendPDF();

    void updateStrings() override;
    QList<HelpDataVO> getHelpItems() override;

signals:
    void showDetailedViewChanged();

private:
    void commitData() override;

    MobileGridComponent m_grid{this};
    bool m_showDetailedView = false;
};
