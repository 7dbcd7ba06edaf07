/*
 * Drives the reports screen through the tree, one level at a time. A tapped row, a crumb or a new
 * period sets m_currentItem or m_filter and ends in getPeriodData, which asks the controller for a
 * level or for a training's report. The answer goes to updateList, which fills the two pages, or
 * to updateDetails, which opens a popup. m_currentItem is the node last asked for, while
 * m_parentNode is the one shown above the pages. Request stamps keep a late answer from replacing
 * a newer one.
 */
#include "features/reports/view/TrendsView.h"

#include "base/consts/AppConsts.h"
#include "base/platform/Clock.h"
#include "base/util/MeasureUtil.h"
#include "features/reports/view/TrendsDetailsPopup.h"
#include "features/reports/vo/ReportPeriods.h"
#include "session/business/Commands.h"
#include "session/business/NavigationEvent.h"
#include "session/model/MainModel.h"
#include "ui/help/HelpOverlay.h"
#include "ui/navigation/UIUtil.h"
#include "ui/popup/PopupFactory.h"
#include "ui/popup/PopupTypes.h"

#include <algorithm>

namespace {

QDateTime now()
{
    return Clock::instance()->now();
}

void closeDetailsPanel()
{
    Commands::runEvent(NavigationEvent::SHOW_USER_TRAINING_DETAILS,
                       {QString(), TrainingDetailsPanelState::COMPLETELY_HIDE});
}

} // namespace

TrendsView::TrendsView()
{
    m_accountsView.setObjectName("accountsView");
    m_coachesView.setObjectName("coachesView");
    m_pages.setDataProvider({&m_accountsView, &m_coachesView});
    for (TrendsGridView *page : {&m_accountsView, &m_coachesView})
        connect(page, &TrendsGridView::itemClick, this, &TrendsView::onItemClick);
    resetFilter();
}

void TrendsView::loadData()
{
    // Period, tree and current node go back to their start before the request, which therefore
    // asks for id 0 over the default period.
    resetFilter();
    TrendsController::instance()->resetTrendsTree();
    m_currentItem.reset();
    connect(UIUtil::getHelpOverlay(), &HelpOverlay::visibleChanged, m_whileActive.renew(),
            [this](bool visible) { m_pages.setShowControls(!visible); });
    getPeriodData();
}

void TrendsView::onViewDeactivate()
{
    BaseView::onViewDeactivate();
    m_accountsView.reset();
    m_coachesView.reset();
    m_crumbs.clear();
    emit crumbsChanged();
    setParentNode(std::nullopt);
    setNoData(false);
    m_pages.hideElement(&m_coachesView);
    resetFilter();
    // Stamps from nextStamp start at 1, so 0 matches no request and a level that arrives after
    // this is dropped by updateList.
    m_requestDataTimeStamp = 0;
    m_detailRequest.reset();
    showIndicator(false);
    setCalendarOpen(false);
    m_whileActive.reset();
}

void TrendsView::updateStrings()
{
    // The chooser exists only once openCalendar has made it.
    if (m_dateChooser)
        m_dateChooser->updateStrings();
    BaseView::updateStrings();
}

QStringList TrendsView::periodLabels() const
{
    return ReportPeriods::labels();
}

QStringList TrendsView::crumbs() const
{
    QStringList texts;
    for (const TrendRowVO &crumb : m_crumbs)
        texts.append(crumb.toString());
    return texts;
}

QVariantList TrendsView::parentColumns() const
{
    QVariantList columns;
    for (const MobileGridComponentColumn &column : m_parentColumns)
        columns.append(QVariantMap{{"width", column.actualWidth}, {"showsPictures", bool(column.iconFunction)}});
    return columns;
}

// Gives one cell for each entry of m_parentColumns, in the same order, so that QML can pair them
// by index. A column with an icon function yields the picture's name instead of a text.
QList<QString> TrendsView::parentCells() const
{
    if (!m_parentNode)
        return {};
    const Value record = m_parentNode->toGridRecord();
    QList<QString> cells;
    for (const MobileGridComponentColumn &column : m_parentColumns)
        cells.append(column.iconFunction ? column.iconFunction(record, column.dataField) : column.cellText(record));
    return cells;
}

// Bubbles 1 to 3 explain a level with accounts or coaches, 4 and 5 one that shows trainings alone.
// Positions hang on the laid out items: with the pages at y 200, bubble 1 has its label at 150.
QList<HelpDataVO> TrendsView::getHelpItems()
{
    const QPointF page = helpRect("paginationContainer").topLeft();
    const QPointF row = helpRect("parentInfoRow").topLeft();
    const auto labelAt = [&](int number, double above) {
        HelpDataVO bubble = HelpDataVO::numbered("Trends", number);
        bubble.labelX = page.x();
        bubble.labelY = page.y() - above;
        bubble.labelWidth = 500;
        return bubble;
    };
    const auto circleAt = [&](int number) {
        HelpDataVO bubble = HelpDataVO::numbered("Trends", number);
        bubble.circleX = row.x();
        bubble.circleY = row.y();
        bubble.paddingTop = -70;
        return bubble;
    };
    const bool onlyTrainings = !m_coachesView.isShown() && m_accountsView.gridData()->isTraining();
    if (!onlyTrainings)
        return {labelAt(1, 50), labelAt(2, 0), circleAt(3)};
    return {labelAt(4, 70), circleAt(5)};
}

void TrendsView::onFilterClick(int index)
{
    // The custom item only opens the chooser; the request waits for onDateSelected.
    if (index == ReportPeriods::CUSTOM) {
        openCalendar();
        return;
    }
    setCalendarOpen(false);
    setParentNode(std::nullopt);
    setPeriod(index, ReportPeriods::preset(index, now()));
    getPeriodData();
}

void TrendsView::onCrumbsClick(int index)
{
    // The last crumb is the level on screen, so it is refused: of three crumbs, 0 and 1 work. With
    // no crumbs the limit is -1 and each index is turned away.
    if (index < 0 || index >= m_crumbs.size() - 1)
        return;
    m_currentItem = m_crumbs.at(index);
    getPeriodData(false);
}

void TrendsView::onCalendarPressOutside()
{
    // openCalendar moved the bar to the custom item but left m_filter alone, so matching m_filter
    // again brings back the right choice.
    setFilter(m_filter);
    setCalendarOpen(false);
}

void TrendsView::resetFilter()
{
    setPeriod(ReportPeriods::DEFAULT, ReportPeriods::preset(ReportPeriods::DEFAULT, now()));
}

// Matching goes by days, so a preset's period that was worked out earlier today selects that
// preset again and is moved up to the present moment.
void TrendsView::setFilter(const DateInterval &period)
{
    const ReportPeriods::Choice choice = ReportPeriods::match(period, now());
    setPeriod(choice.index, choice.period);
}

void TrendsView::setPeriod(int index, const DateInterval &period)
{
    m_filter = period;
    m_periodIndex = index;
    emit periodChanged();
}

void TrendsView::getPeriodData(bool withPeriod)
{
    closeDetailsPanel();
    TrendsController *controller = TrendsController::instance();
    // A training opens over the level on screen, so this path leaves the grids, the spinner and
    // the level stamp untouched. A failed or dropped request ends as a closed popup does, with the
    // selection cleared.
    if (m_currentItem && m_currentItem->isTraining) {
        const auto onFailed = [this] { onTrainingDetailsClosed(); };
        controller->getTrendDetails(
            m_currentItem->id, m_filter,
            {.context = m_detailRequest.renew(),
             .success = [this](const TrendsController::Details &details) { updateDetails(details); },
             .fault = onFailed,
             .dropped = onFailed});
        return;
    }

    showIndicator(true);
    m_accountsView.gridData()->reset();
    m_coachesView.gridData()->reset();
    m_requestDataTimeStamp = nextStamp();
    // The stamp is captured by value: when an older request fails after a newer one has begun, the
    // two differ and the newer one's spinner keeps turning.
    const auto onFailed = [this, stamp = m_requestDataTimeStamp] {
        if (stamp == m_requestDataTimeStamp)
            onLevelFailed();
    };
    // A null period, as a crumb asks for, leaves the choice of period to the stored level;
    // updateList then takes over that level's filter.
    controller->getTrendsListById(m_currentItem ? m_currentItem->id : 0, withPeriod ? &m_filter : nullptr,
                                  {.context = this,
                                   .success = [this](const TrendsController::Level &level) { updateList(level); },
                                   .fault = onFailed,
                                   .dropped = onFailed},
                                  m_requestDataTimeStamp);
}

void TrendsView::updateList(const TrendsController::Level &level)
{
    // A level that was overtaken by a later request, or that comes after the view was left, must
    // not touch the screen.
    if (level->requestTimestamp != m_requestDataTimeStamp)
        return;
    showIndicator(false);
    // The level's own node replaces the tapped row. Without one, m_currentItem stays as it was.
    if (std::optional<TrendRowVO> node = level->getParentNode())
        m_currentItem = std::move(node);

    m_crumbs = TrendsController::instance()->getTrendsCrumbs();
    emit crumbsChanged();
    // The columns are taken from the first level that has them and then kept. They share
    // parentRowChanged with the cells, so they must be in place before setParentNode emits it.
    if (m_parentColumns.isEmpty())
        m_parentColumns = level->parent->headers();
    setParentNode(m_currentItem);
    MeasureUtil::callAfterNFrames(1, m_whileActive.context(), [this] { emit notchRequested(); });
    // The level may come with another period than the one on the bar, so the bar follows the
    // level.
    setFilter(level->filter);

    // The first page shows trainings if the level has such a grid, even an empty one. Otherwise it
    // shows accounts, and is hidden when there are none.
    bool firstPageEmpty = false;
    if (level->trainings) {
        // The flag goes in before the rows, because copy does not carry it over and getData writes
        // it into each row. A tapped row's flag later decides which branch getPeriodData takes.
        m_accountsView.gridData()->setIsTraining(true);
        m_accountsView.gridData()->copy(*level->trainings);
        m_pages.showElement(&m_accountsView);
        firstPageEmpty = !level->trainings->hasRows();
    } else if (level->accounts->hasRows()) {
        m_accountsView.gridData()->setIsTraining(false);
        m_accountsView.gridData()->copy(*level->accounts);
        m_pages.showElement(&m_accountsView);
    } else {
        m_pages.hideElement(&m_accountsView);
        firstPageEmpty = true;
    }

    const bool hasCoaches = level->coaches->hasRows();
    if (hasCoaches) {
        m_coachesView.gridData()->setIsTraining(false);
        m_coachesView.gridData()->copy(*level->coaches);
        m_pages.showElement(&m_coachesView);
    } else {
        m_pages.hideElement(&m_coachesView);
    }
    // The notice needs both pages to be without rows: a level without accounts but with coaches
    // still has something to show.
    setNoData(firstPageEmpty && !hasCoaches);
}

void TrendsView::updateDetails(const TrendsController::Details &details)
{
    // For a training the row's name is the trainee's user name, which the popup needs to open the
    // details panel.
    auto *popup = PopupFactory::instance()->showPopup(
        PopupTypes::TRENDS_DETAILS, {.extData = {m_currentItem ? m_currentItem->name : QString(), details}});
    popup->setMarginLeft(AppConsts::NAVIGATION_PANEL_WIDTH);
    // The connection hangs on the detail request's context, which the next training request renews
    // and leaving the view resets.
    connect(popup, &BasePopup::closed, m_detailRequest.context(), [this] { onTrainingDetailsClosed(); });
}

/// So that the same training can be tapped again.
void TrendsView::onTrainingDetailsClosed()
{
    // As long as m_currentItem was the training, onItemClick would turn away a second tap on it,
    // since the ids are equal. Going back to the shown node lifts that.
    m_currentItem = m_parentNode;
    m_accountsView.resetSelection();
    m_coachesView.resetSelection();
}

void TrendsView::onItemClick(const TrendRowVO &row)
{
    // Rows are compared by id alone; the node that is already current is not asked for again.
    if (m_currentItem && m_currentItem->id == row.id)
        return;
    m_currentItem = row;
    getPeriodData();
}

void TrendsView::onLevelFailed()
{
    showIndicator(false);
}

void TrendsView::openCalendar()
{
    if (!m_dateChooser) {
        m_dateChooser = std::make_unique<ReportCustomDateChooser>();
        connect(m_dateChooser.get(), &ReportCustomDateChooser::dateSelected, this, &TrendsView::onDateSelected);
        emit customDateChooserChanged();
    }
    // A tap on the custom item while the chooser is open closes it.
    if (m_calendarOpen) {
        setCalendarOpen(false);
        return;
    }
    // Only the index changes here. m_filter keeps the period in force, so that a press outside can
    // restore the choice and the chooser can start from its dates.
    m_periodIndex = ReportPeriods::CUSTOM;
    emit periodChanged();
    m_dateChooser->resetDates(m_filter.startDate, m_filter.endDate);
    setCalendarOpen(true);
}

void TrendsView::setCalendarOpen(bool open)
{
    if (std::exchange(m_calendarOpen, open) != open)
        emit calendarOpenChanged();
}

void TrendsView::onDateSelected()
{
    setParentNode(std::nullopt);
    // The range counts as custom even if its days are those of a preset; when the level arrives,
    // setFilter may still move the bar to that preset.
    setPeriod(ReportPeriods::CUSTOM, {m_dateChooser->fromDate(), m_dateChooser->toDate()});
    setCalendarOpen(false);
    getPeriodData();
}

void TrendsView::setParentNode(std::optional<TrendRowVO> node)
{
    m_parentNode = std::move(node);
    emit parentRowChanged();
}

void TrendsView::setNoData(bool noData)
{
    if (std::exchange(m_noData, noData) != noData)
        emit noDataChanged();
}

void TrendsView::showIndicator(bool show)
{
    if (show)
        m_viewSpinner.show();
    else
        m_viewSpinner.hide();
    if (std::exchange(m_loading, show) != show)
        emit loadingChanged();
}

/// Milliseconds since the start, but never the stamp of an earlier request.
int TrendsView::nextStamp()
{
    const int elapsed = int(Clock::instance()->elapsed().count());
    // With a last stamp of 5000, a second request in the same millisecond gets 5001, and one at
    // 7200 gets 7200.
    m_lastStamp = std::max(m_lastStamp + 1, elapsed);
    return m_lastStamp;
}
