/*
 * Runs the trainings list from request to rows. `requestTrainings` asks the server; on an answer
 * `showRows` filters the model's full list by the boxes, or takes it whole in search mode, and
 * stores the result in the model, whose change signal fills the grid. Each request renews
 * `m_request`, which also drops rows still waiting in `m_refresh`. The spinner is tracked by one
 * flag and has to be released on each way out: rows shown, fault, drop or leaving. `loadData`
 * begins this work and `onViewDeactivate` ends it.
 */
#include "features/trainings/TrainingsView.h"

#include "base/util/MeasureUtil.h"
#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/panel/TrainingDetailsPanel.h"
#include "features/trainings/TrainingsTable.h"
#include "session/model/MainModel.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/UIController.h"
#include "ui/navigation/UIUtil.h"

#include <utility>

namespace {

constexpr int STATUS_BOXES =
    TrainingsView::Ongoing | TrainingsView::Completed | TrainingsView::Canceled | TrainingsView::Extended;
constexpr int EVERY_BOX = STATUS_BOXES | TrainingsView::ShowAll;

constexpr QLatin1StringView NONE_FOUND{"TrainingsNoneFound"};

/// Why the rows shown are none, as the coach can mend it.
QString emptyListKey(bool searchMode, TrainingFilters boxes)
{
    if (searchMode)
        return NONE_FOUND;
    // Show-all ticked alone still counts as no status, since the filter on the device then lets
    // nothing through.
    if ((boxes.filter() & STATUS_BOXES) == 0)
        return QStringLiteral("TrainingsNoStatusTicked");
    return QStringLiteral("TrainingsNoneWithStatus");
}

void hidePanel()
{
    TrainingDetailsPanel::instance()->setState(TrainingDetailsPanelState::COMPLETELY_HIDE, false);
}

} // namespace

TrainingsView::TrainingsView()
{
    connect(TrainingModel::instance(), &TrainingModel::trainingsDataProviderChanged, this, [this] {
        const QList<TrainingVO> &rows = TrainingModel::instance()->trainingsDataProvider();
        m_trainingList.setDataProvider(TrainingsTable::rowsOf(rows));
        // Empty rows leave the key alone: `showRows` sets the right sentence after this handler
        // has run.
        if (!rows.isEmpty())
            setEmptyKey({});
    });
    // A training changed from the panel: the list behind it keeps its order, its selection and the panel's gap.
    connect(TrainingModel::instance(), &TrainingModel::trainingReplaced, this, [this](int index) {
        const TrainingVO &training = TrainingModel::instance()->trainingsDataProvider().at(index);
        m_trainingList.replaceRecord(index, TrainingsTable::rowsOf({training}).constFirst());
        invalidateCachedImage();
    });
    // Lives as long as the view, so the end of a session also stops work begun on this screen.
    connect(AppEvents::instance(), &AppEvents::sessionCleared, this, &TrainingsView::stopWork);
}

void TrainingsView::loadData()
{
    m_trainingList.setColumns(TrainingsTable::getHeaders());
    setSearch(false, {});
    m_panelLink.initDetailsPanel();
    // A training started from the panel: the list shows the server's rows as a list asked for afresh would, with the
    // panel's training still selected.
    connect(TrainingModel::instance(), &TrainingModel::trainingsListRenewed, m_whileActive.renew(),
            [this] { refreshTrainingsListAndScrollToSelectedItem(); });
    const TrainingDetailsPanel *panel = TrainingDetailsPanel::instance();
    if (panel->isShown() || panel->isAboutToShow()) {
        // The panel's trainee may be anybody's, in any status.
        setBoxes(TrainingFilters(EVERY_BOX));
        requestTrainings([this] { refreshTrainingsListAndScrollToSelectedItem(); });
    } else {
        setBoxes(TrainingModel::instance()->trainingFilters());
        hidePanel();
        showBusyIndicator(true);
        reloadTrainings();
    }
}

void TrainingsView::onViewDeactivate()
{
    CachedView::onViewDeactivate();
    // Comes first, so that a renewed list can no longer start a refresh while the screen is being
    // taken down.
    m_whileActive.reset();
    stopWork();
    m_panelLink.removeDetailsPanel();
    TrainingsController::instance()->saveTrainingFilters();
    setSearch(false, {});
    m_trainingList.setDefaultSortColumnIndex(0);
    m_trainingList.setColumns({});
    m_trainingList.clearDataProvider();
}

QList<HelpDataVO> TrainingsView::getHelpItems()
{
    // Paddings are given in unscaled units and multiplied here, so at a content scale of 2 the top
    // padding of -60 becomes -120. The corners are used as `helpRect` returns them.
    const auto circled = [this](int number, QPointF corner, double paddingLeft) {
        HelpDataVO page = HelpDataVO::numbered("Trainings", number);
        page.circleX = corner.x();
        page.circleY = corner.y();
        page.paddingLeft = paddingLeft * contentScale();
        page.paddingTop = -60 * contentScale();
        return page;
    };
    const QPointF content = helpRect("trainingsContent").topLeft();
    const QPointF search = helpRect("userSearcher").topLeft();
    HelpDataVO introduction = HelpDataVO::numbered("Trainings", 1);
    introduction.labelX = content.x();
    introduction.labelY = content.y() + 130;
    introduction.labelWidth = 500;
    return {introduction, circled(2, helpRect("completedCheckBox").topLeft(), -10),
            circled(3, search - QPointF(145, 0), -20), circled(4, search, -20)};
}

void TrainingsView::toggleBox(Box box)
{
    TrainingFilters boxes = m_boxes;
    boxes.set(box, !boxes.get(box));
    // Ticking show-all ticks the four status boxes too; unticking it clears that one alone and
    // leaves the four as they are.
    if (box == ShowAll && boxes.get(ShowAll))
        boxes.set(EVERY_BOX, true);
    setBoxes(boxes);
    TrainingModel::instance()->setTrainingFilters(boxes);
    // The app may well be closed on this screen.
    TrainingsController::instance()->saveTrainingFilters();

    // A status box only filters what is already loaded. Show-all changes what the server is asked
    // for, so the rows are emptied and requested again.
    if (box != ShowAll) {
        refreshTrainingsList();
        return;
    }
    TrainingModel::instance()->setTrainingsDataProvider({});
    reloadTrainings();
    // After the request, which lets go of the spinner of any rows that it drops.
    showBusyIndicator(true);
}

// Typing never starts a search, it only keeps one going: the rows stay the answer to the last
// search until the field is blank. Blank text, spaces included, ends search mode and loads the
// ordinary list.
void TrainingsView::editSearch(const QString &text)
{
    const bool isEmptied = text.trimmed().isEmpty();
    setSearch(m_searchMode && !isEmptied, text);
    if (isEmptied)
        reloadTrainings();
}

void TrainingsView::search()
{
    UIUtil::clearFocus();
    if (m_searchText.trimmed().isEmpty())
        return;
    // The field keeps the text as typed, while the server gets it trimmed. The mode is set before
    // the request, because `showRows` reads it when the answer arrives.
    setSearch(true, m_searchText);
    reloadTrainings(m_searchText.trimmed());
}

void TrainingsView::setBoxes(TrainingFilters boxes)
{
    m_boxes = boxes;
    emit boxesChanged();
}

void TrainingsView::setSearch(bool searchMode, const QString &text)
{
    m_searchMode = searchMode;
    m_searchText = text;
    emit searchChanged();
}

void TrainingsView::setLoadFailed(bool failed)
{
    if (std::exchange(m_loadFailed, failed) != failed)
        emit loadFailedChanged();
}

QString TrainingsView::emptyIcon() const
{
    return m_emptyKey == NONE_FOUND ? QStringLiteral("search") : QStringLiteral("filter_list");
}

void TrainingsView::setEmptyKey(const QString &key)
{
    if (std::exchange(m_emptyKey, key) != key)
        emit emptyKeyChanged();
}

// Starts from a clean state: spinner of dropped rows released, failure and empty sentence cleared.
// `onLoaded` runs only on success and decides how the rows appear. Whether all trainings are asked
// for depends on the show-all box at the time of the call, so `setBoxes` has to come before.
void TrainingsView::requestTrainings(std::function<void()> onLoaded, const QString &search)
{
    // The rows still to show are dropped with the request, and the list stands as it did before their answer.
    if (std::exchange(m_showingRows, false))
        showBusyIndicator(false);
    setLoadFailed(false);
    setEmptyKey({});
    const auto onDropped = [this] { showBusyIndicator(false); };
    // Rows left from before would pass for the answer.
    const auto onFault = [this] {
        showBusyIndicator(false);
        m_trainingList.clearDataProvider();
        setLoadFailed(true);
    };
    TrainingsController::instance()->loadTrainings(
        m_boxes.get(ShowAll),
        {.context = m_request.renew(), .success = std::move(onLoaded), .fault = onFault, .dropped = onDropped}, search);
}

void TrainingsView::reloadTrainings(const QString &search)
{
    requestTrainings([this] { refreshTrainingsList(); }, search);
}

void TrainingsView::refreshTrainingsList()
{
    hidePanel();
    showRows();
}

// Unlike `refreshTrainingsList` it leaves the panel open, and selects its trainee once the new
// rows are in the grid.
void TrainingsView::refreshTrainingsListAndScrollToSelectedItem()
{
    showRows([this] { m_panelLink.selectPanelTrainee(); });
}

// Works in two waits: the rows are set four frames after the spinner is asked for, and the spinner
// goes four frames after the rows. Boxes and search mode are read when the first wait ends, not
// when it starts.
void TrainingsView::showRows(std::function<void()> onShown)
{
    showBusyIndicator(true);
    m_showingRows = true;
    MeasureUtil::callAfterFourFrames(m_refresh.renew(), [this, onShown = std::move(onShown)] {
        TrainingModel *model = TrainingModel::instance();
        model->setTrainingsDataProvider(
            m_searchMode ? model->trainingsList() : TrainingsTable::filterTrainings(model->trainingsList(), m_boxes));
        setEmptyKey(model->trainingsDataProvider().isEmpty() ? emptyListKey(m_searchMode, m_boxes) : QString());
        if (onShown)
            onShown();
        // Takes the current context rather than a renewed one, so whatever drops this refresh
        // drops the second wait too. `requestTrainings` and `stopWork` therefore release the
        // spinner themselves.
        MeasureUtil::callAfterFourFrames(m_refresh.context(), [this] {
            m_showingRows = false;
            showBusyIndicator(false);
        });
    });
}

void TrainingsView::showBusyIndicator(bool show)
{
    // No spinner is shown over a visible panel. The flag records that this view asked for one, so
    // a hide without a show before it does nothing, and a second hide has no effect.
    if (show && !TrainingDetailsPanel::instance()->isShown()) {
        m_holdsSpinner = true;
        UIController::instance()->showApplicationSpinner(MainModel::localized("processing"));
    } else if (!show && std::exchange(m_holdsSpinner, false)) {
        UIController::instance()->hideApplicationSpinner();
    }
}

// Resetting the scopes drops the callbacks that would have ended the spinner, so it is released
// here directly.
void TrainingsView::stopWork()
{
    setLoadFailed(false);
    setEmptyKey({});
    m_request.reset();
    m_refresh.reset();
    m_showingRows = false;
    showBusyIndicator(false);
}
