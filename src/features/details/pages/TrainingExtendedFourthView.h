#pragma once

#include "features/details/pages/BaseExtendedView.h"
#include "features/details/pages/TrainingCharts.h"

#include <QVariantList>
#include <QVariantMap>

/// The coach's progress report on a training: its figures and charts, the progress indicator, what the trainee
/// answered about attention and motivation before, during and after the training, and their goals. It can be
/// e-mailed as a PDF; nothing else on it takes a tap.
class TrainingExtendedFourthView : public BaseExtendedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TrainingCharts *charts READ charts CONSTANT)
    /// Rows of "key" and "value": the index figures, the trainee's figures and the progress indicator's.
    Q_PROPERTY(QVariantList indexFigures MEMBER m_indexFigures NOTIFY committed)
    Q_PROPERTY(QVariantList traineeFigures MEMBER m_traineeFigures NOTIFY committed)
    Q_PROPERTY(QVariantList zrtFigures MEMBER m_zrtFigures NOTIFY committed)
    /// Each with "shown", "html", "scaleFrom", "scaleTo", "marks", "isChange", "columns" and "rows".
    Q_PROPERTY(QVariantMap attention MEMBER m_attention NOTIFY committed)
    Q_PROPERTY(QVariantMap motivation MEMBER m_motivation NOTIFY committed)
    Q_PROPERTY(QVariantList checkpointHeaders MEMBER m_checkpointHeaders NOTIFY committed)
    Q_PROPERTY(QVariantList checkpoints MEMBER m_checkpoints NOTIFY committed)
    Q_PROPERTY(QVariantList goals MEMBER m_goals NOTIFY committed)
    Q_PROPERTY(QString goalsDetails MEMBER m_goalsDetails NOTIFY committed)

public:
    TrainingExtendedFourthView();

    TrainingCharts *charts() { return &m_charts; }

    /// Has the report e-mailed to the addresses that the coach chooses.
    Q_INVOKABLE void sendPDF();

    void updateStrings() override;
    QList<HelpDataVO> getHelpItems() override;

signals:
    void committed();

private:
    void commitData() override;

    TrainingCharts m_charts{TrainingCharts::Use::Report, this};
    QVariantList m_indexFigures;
    QVariantList m_traineeFigures;
    QVariantList m_zrtFigures;
    QVariantMap m_attention;
    QVariantMap m_motivation;
    QVariantList m_checkpointHeaders;
    QVariantList m_checkpoints;
    QVariantList m_goals;
    QString m_goalsDetails;
};
