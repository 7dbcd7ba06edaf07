/*
 * Shows one treatment day and keeps three views of it in step: the timeline, the list of exercises
 * and the overlay with one exercise's trials. A choice in the timeline or the list is passed to
 * the other and toggles the overlay, with m_selectedId as the shared record of what is open.
 * Picking or turning to a day only asks the controller to load it; the page changes when
 * commitData reads the model again. Each commit clears the selection before the new day goes in.
 */
#include "features/details/pages/TrainingExtendedThirdView.h"

#include "base/util/CollectionUtils.h"
#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"
#include "session/model/MainModel.h"

#include <utility>

namespace {

constexpr QLatin1StringView HELP_PAGE{"TrainingsExtendedThird"};

/// Each treatment day once, at the place of its last session.
QList<int> chooserCells(const QList<CalendarSessionVO> &marks)
{
    QList<int> days;
    for (const CalendarSessionVO &mark : marks) {
        const int day = Ecma::toInt32(mark.treatmentDay);
        // A day that occurs again moves to the end: sessions on days 1, 2, 1, 3 give 2, 1, 3. For
        // a day not yet in the list nothing is removed.
        days.removeOne(day);
        days.append(day);
    }
    // Blank cells complete the last row: 9 days become 14 cells, 5 of them 0. With no days the
    // remainder is already 0, so the list stays empty, which hasDays relies on.
    while (days.size() % TrainingExtendedThirdView::chooserColumns() != 0)
        days.append(0);
    return days;
}

} // namespace

TrainingExtendedThirdView::TrainingExtendedThirdView()
    : BaseExtendedView(Content::Still)
{
    m_timeline.setValidateMinimum(true);
    m_timeline.setCanvasPaddings({50, 8, 10, 50});
    // Neither selectBlock nor selectDoseGraph may report the choice back through
    // selectedItemChange: the second toggle for the same exercise would close the overlay again.
    connect(&m_doseGraphs, &GameGraphsListComponent::selectedItemChange, this, [this](int gameId) {
        m_timeline.selectBlock(gameId);
        toggleOverlay(gameId);
    });
    connect(&m_timeline, &SessionChart::selectedItemChange, this, [this](int gameId) {
        toggleOverlay(gameId);
        m_doseGraphs.selectDoseGraph(gameId);
    });
    connect(&m_overlay, &DoseDetailedOverlay::close, this, &TrainingExtendedThirdView::removeSelection);
    connect(this, &BaseExtendedView::arrowsRequested, this, [this] {
        m_doseGraphs.showArrows();
        m_timeline.showArrows();
    });
    TrainingExtendedThirdView::updateStrings();
    // So that the day chooser works even if this first day never arrives.
    TrainingExtendedThirdView::commitData();
}

void TrainingExtendedThirdView::commitData()
{
    TrainingModel *model = TrainingModel::instance();
    const QList<CalendarSessionVO> &marks = model->extendedTrainingInfo()->trainingCalendarData();
    const SessionDosesVO *day = model->sessionDosesDataVO();
    m_treatmentDay = model->currentTreatmentDay();
    // Takes the last mark as the last day, so the marks must be in order of day. Without marks it
    // is 0 and there is no next day.
    m_lastDay = marks.isEmpty() ? 0 : Ecma::toInt32(marks.last().treatmentDay);
    m_calloutProvider = chooserCells(marks);
    m_canTurn = day->allDataLoaded();
    m_hasNoTrials = day->allDataLoaded() && day->sessionGraphData().isEmpty();

    // The selection belongs to the day that is leaving, so it goes before the new exercises and
    // trials are set.
    removeSelection();
    m_doseGraphs.setDataProvider(day->sessionGraphData());
    m_timeline.setDataProvider(day->allTrials());
    emit committed();
}

QString TrainingExtendedThirdView::emptyKey() const
{
    if (!m_hasNoTrials)
        return {};
    // A training with sessions on other days gets a different message from one that has none at
    // all.
    return hasDays() ? "NoTrialsOnDay" : "NoGameGraphs";
}

void TrainingExtendedThirdView::reloadSessionData(int treatmentDay)
{
    TrainingsController::instance()->loadDaysTrainingData(treatmentDay, TrainingsController::traineeName());
}

void TrainingExtendedThirdView::setChooserOpen(bool open)
{
    // The exchange stores the new state and returns the old one, so setting the same state twice
    // emits nothing.
    if (std::exchange(m_isChooserOpen, open) != open)
        emit chooserOpenChanged();
}

void TrainingExtendedThirdView::pickDay(int treatmentDay)
{
    // A tap on a blank cell or on the day already shown does nothing, and leaves the chooser open.
    if (treatmentDay == 0 || treatmentDay == m_treatmentDay)
        return;
    TrainingModel::instance()->setCurrentTreatmentDay(treatmentDay);
    setChooserOpen(false);
    reloadSessionData(treatmentDay);
}

void TrainingExtendedThirdView::toggleOverlay(int gameId)
{
    const QList<SessionsVO> &exercises = TrainingModel::instance()->sessionDosesDataVO()->sessionGraphData();
    const SessionsVO *exercise = CollectionUtils::getItemByProperty(exercises, &SessionsVO::gameid, gameId);
    // Choosing exercise 12 opens it, choosing 12 again gives 0 and closes it, and choosing 15
    // while 12 is open switches over. An exercise that the day does not have also gives 0, so the
    // pointer is never null where it is dereferenced below.
    m_selectedId = exercise && gameId != m_selectedId ? gameId : 0;
    if (m_selectedId != 0)
        m_overlay.initChart(*exercise, 2 * m_timeline.getColumnWidth());
    m_overlay.setVisible(m_selectedId != 0);
}

void TrainingExtendedThirdView::removeSelection()
{
    m_selectedId = 0;
    m_doseGraphs.removeSelection();
    m_timeline.removeBlockSelection();
    m_overlay.setVisible(false);
}

void TrainingExtendedThirdView::hide()
{
    BaseExtendedView::hide();
    // A page that is shown again starts without an open overlay or chooser.
    removeSelection();
    setChooserOpen(false);
}

void TrainingExtendedThirdView::updateStrings()
{
    m_timeline.setTitleX(MainModel::localized("timeHeading").toUpper());
    m_timeline.setTitleY(MainModel::localized("level").toUpper());
    BaseExtendedView::updateStrings();
}

QList<HelpDataVO> TrainingExtendedThirdView::getHelpItems()
{
    HelpDataVO trials = partBubble(HELP_PAGE, 3, "doseDetailedOverlay", {-15, -12});
    trials.labelY = 200;
    trials.labelWidth = 300;
    return {introductionBubble(HELP_PAGE), partBubble(HELP_PAGE, 2, "detailedTimeGraphComponent", {-25, 15}), trials};
}
