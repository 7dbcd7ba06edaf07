#pragma once

#include "base/util/CallScope.h"
#include "features/trainings/DetailsPanelLink.h"
#include "session/vo/TrainingFilters.h"
#include "ui/view/CachedView.h"
#include "ui/widgets/grid/MobileGridComponent.h"

/// The coach's trainings in a sortable grid. Four boxes narrow them by status on the device; the show-all box and
/// the search field ask the server.
class TrainingsView : public CachedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(MobileGridComponent *trainingList READ trainingList CONSTANT)
    Q_PROPERTY(DetailsPanelLink *panelLink READ panelLink CONSTANT)
    /// The `Box` values of those that are ticked.
    Q_PROPERTY(int tickedBoxes READ tickedBoxes NOTIFY boxesChanged)
    Q_PROPERTY(bool searchMode READ searchMode NOTIFY searchChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchChanged)
    /// The last request for the list failed, so the list has no rows and says why.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    /// The key of the sentence that says why the list shown has no rows and what to do about it; empty while it has
    /// rows or its answer is still to come.
    Q_PROPERTY(QString emptyKey READ emptyKey NOTIFY emptyKeyChanged)
    /// The glyph over that sentence: a search that found nothing, or boxes that let nothing through.
    Q_PROPERTY(QString emptyIcon READ emptyIcon NOTIFY emptyKeyChanged)

public:
    enum Box {
        Ongoing = TrainingFilters::ONGOING_TRAININGS,
        Completed = TrainingFilters::COMPLETED_TRAININGS,
        Canceled = TrainingFilters::CANCELED_TRAININGS,
        Extended = TrainingFilters::EXTENDED_TRAININGS,
        ShowAll = TrainingFilters::ALL_TRAININGS,
    };
    Q_ENUM(Box)

    TrainingsView();

    void loadData() override;
    void onViewDeactivate() override;
    QList<HelpDataVO> getHelpItems() override;

    MobileGridComponent *trainingList() { return &m_trainingList; }
    DetailsPanelLink *panelLink() { return &m_panelLink; }
    int tickedBoxes() const { return m_boxes.filter(); }
    /// The rows are the answer to a search, which no box narrows.
    bool searchMode() const { return m_searchMode; }
    QString searchText() const { return m_searchText; }
    bool loadFailed() const { return m_loadFailed; }
    QString emptyKey() const { return m_emptyKey; }
    QString emptyIcon() const;

    Q_INVOKABLE void toggleBox(TrainingsView::Box box);
    /// The user has changed the search field's text.
    Q_INVOKABLE void editSearch(const QString &text);
    Q_INVOKABLE void search();

signals:
    void boxesChanged();
    void searchChanged();
    void loadFailedChanged();
    void emptyKeyChanged();

private:
    void setBoxes(TrainingFilters boxes);
    void setSearch(bool searchMode, const QString &text);
    void setLoadFailed(bool failed);
    void setEmptyKey(const QString &key);
    void requestTrainings(std::function<void()> onLoaded, const QString &search = "");
    void reloadTrainings(const QString &search = "");
    void refreshTrainingsList();
    void refreshTrainingsListAndScrollToSelectedItem();
    /// Shows the loaded trainings under the busy indicator.
    void showRows(std::function<void()> onShown = {});
    void showBusyIndicator(bool show);
    void stopWork();

    MobileGridComponent m_trainingList{this};
    DetailsPanelLink m_panelLink{this, &m_trainingList};
    CallScope m_whileActive;
    CallScope m_request;
    /// The rows shown a few frames after an answer or a change of boxes. A newer request drops them, so that the list
    /// shows what it showed before until that request's own rows.
    CallScope m_refresh{m_request};
    TrainingFilters m_boxes;
    QString m_searchText;
    bool m_searchMode = false;
    bool m_holdsSpinner = false;
    bool m_showingRows = false; ///< Between the start of `showRows` and the spinner's end four frames after the rows.
    bool m_loadFailed = false;
    QString m_emptyKey;
};
