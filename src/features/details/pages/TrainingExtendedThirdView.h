#pragma once

#include "charts/tiles/GameGraphsListComponent.h"
#include "charts/view/DoseDetailedOverlay.h"
#include "charts/view/SessionChart.h"
#include "features/details/pages/BaseExtendedView.h"

/// The session-day page: one treatment day's trials on a timeline, and under it exercise by exercise. An exercise
/// that is chosen in either is highlighted in both and opens its trials over the list.
class TrainingExtendedThirdView : public BaseExtendedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SessionChart *detailedTimeGraphComponent READ detailedTimeGraphComponent CONSTANT)
    Q_PROPERTY(GameGraphsListComponent *doseGraphs READ doseGraphs CONSTANT)
    Q_PROPERTY(DoseDetailedOverlay *doseDetailedGraph READ doseDetailedGraph CONSTANT)
    /// The day that the day button shows; 0 for none.
    Q_PROPERTY(int treatmentDay MEMBER m_treatmentDay NOTIFY committed)
    /// The chooser's cells in whole rows; 0 is a blank one. Empty for a training without sessions.
    Q_PROPERTY(QList<int> calloutProvider MEMBER m_calloutProvider NOTIFY committed)
    Q_PROPERTY(bool hasDays READ hasDays NOTIFY committed)
    Q_PROPERTY(bool hasPreviousDay READ hasPreviousDay NOTIFY committed)
    Q_PROPERTY(bool hasNextDay READ hasNextDay NOTIFY committed)
    Q_PROPERTY(bool canTurn MEMBER m_canTurn NOTIFY committed)
    /// The key of what the page says in place of the exercises when the day has none; empty when it has some.
    Q_PROPERTY(QString emptyKey READ emptyKey NOTIFY committed)
    Q_PROPERTY(bool isChooserOpen READ isChooserOpen WRITE setChooserOpen NOTIFY chooserOpenChanged)
    Q_PROPERTY(int chooserColumns READ chooserColumns CONSTANT)

public:
    TrainingExtendedThirdView();

    SessionChart *detailedTimeGraphComponent() { return &m_timeline; }
    GameGraphsListComponent *doseGraphs() { return &m_doseGraphs; }
    DoseDetailedOverlay *doseDetailedGraph() { return &m_overlay; }

    bool hasDays() const { return !m_calloutProvider.isEmpty(); }
    bool hasPreviousDay() const { return hasDays() && m_treatmentDay > 1; }
    bool hasNextDay() const { return hasDays() && m_treatmentDay < m_lastDay; }
    Q_INVOKABLE void showPreviousDay() { reloadSessionData(m_treatmentDay - 1); }
    Q_INVOKABLE void showNextDay() { reloadSessionData(m_treatmentDay + 1); }

    QString emptyKey() const;
    bool isChooserOpen() const { return m_isChooserOpen; }
    void setChooserOpen(bool open);
    static int chooserColumns() { return 7; }
    Q_INVOKABLE void pickDay(int treatmentDay);

    void hide() override;
    void updateStrings() override;
    QList<HelpDataVO> getHelpItems() override;

signals:
    void committed();
    void chooserOpenChanged();

private:
    void commitData() override;
    void reloadSessionData(int treatmentDay);
    void toggleOverlay(int gameId);
    void removeSelection();

    SessionChart m_timeline{this};
    GameGraphsListComponent m_doseGraphs{this};
    DoseDetailedOverlay m_overlay{this};
    QList<int> m_calloutProvider;
    int m_treatmentDay = 0;
    int m_lastDay = 0;
    int m_selectedId = 0; ///< The exercise in the overlay; 0 for none.
    bool m_canTurn = false;
    bool m_hasNoTrials = false; ///< Never while the day is still on its way.
    bool m_isChooserOpen = false;
};
