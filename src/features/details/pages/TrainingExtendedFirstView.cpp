/*
 * Fills the statistics page from the training's record and keeps its two calendars one month
 * apart. The constructor links the calendars first and then commits, so the links are in place
 * when the first marks go in. Marks and charts are set in commitData, while updateStrings builds
 * the figures, because their labels depend on the language. A tap on a session leads on to the
 * session-day page through the shared TrainingModel.
 */
#include "features/details/pages/TrainingExtendedFirstView.h"

#include "features/details/model/TrainingModel.h"
#include "features/details/pages/TrainingFigures.h"
#include "features/details/pages/TrainingWidgets.h"
#include "session/model/MainModel.h"
#include "ui/help/HelpOverlay.h"
#include "ui/navigation/UIUtil.h"

namespace {

// Page indexes for goToView, counted from 0: the page that is left and the page that is opened.
constexpr int STATISTICS_PAGE = 0;
constexpr int SESSION_DAY_PAGE = 2;

} // namespace

TrainingExtendedFirstView::TrainingExtendedFirstView()
{
    linkCalendars();

    // The signal arrives whether or not this page is in view, so a hidden page must ignore it.
    connect(UIUtil::getHelpOverlay(), &HelpOverlay::helpPageChanged, this, [this](double position) {
        if (isShown())
            scrollTo(position);
    });
    // A change on the settings page brings the training's newer record, and with it perhaps a longer plan, which the
    // day charts run over.
    const ExtendedTrainingInfo *info = TrainingModel::instance()->extendedTrainingInfo();
    // The strings are updated even when the record is incomplete; the figures then come back as an
    // empty list.
    connect(info, &ExtendedTrainingInfo::trainingDataReplaced, this, [this, info] {
        if (info->allDataLoaded())
            m_charts.setData(*info);
        updateStrings();
    });
    TrainingExtendedFirstView::commitData();
}

void TrainingExtendedFirstView::linkCalendars()
{
    m_nextMonthCalendar.setDateByMarks(true);
    // The two links settle instead of chasing each other. If the second calendar is turned to
    // month 26, the first is set to 25; should that report a change, the second is set to 25 + 1 =
    // 26, where it already is.
    connect(&m_calendar, &TrainingCalendarLight::monthChanged, this,
            [this] { m_nextMonthCalendar.setFullMonth(m_calendar.fullMonth() + 1); });
    connect(&m_nextMonthCalendar, &TrainingCalendarLight::dateNavigated, this,
            [this] { m_calendar.setFullMonth(m_nextMonthCalendar.fullMonth() - 1); });
    for (const TrainingCalendarLight *month : {&m_calendar, &m_nextMonthCalendar})
        connect(month, &TrainingCalendarLight::calloutItemSelect, this, &TrainingExtendedFirstView::showDay);
}

void TrainingExtendedFirstView::commitData()
{
    // The page can be built while only some parts have arrived, or ever will.
    const ExtendedTrainingInfo *record = TrainingModel::instance()->extendedTrainingInfo();
    // An empty record stands in until everything has arrived. It is a named local because the
    // reference below may refer to it until the end of the method.
    const ExtendedTrainingInfo nothing;
    const ExtendedTrainingInfo &info = record->allDataLoaded() ? *record : nothing;
    TrainingWidgets::markSessions(m_nextMonthCalendar, info);
    TrainingWidgets::markSessions(m_calendar, info);
    // Comes after the marks, since the second calendar takes its date from them and the first is
    // placed one month before it.
    m_calendar.setFullMonth(m_nextMonthCalendar.fullMonth() - 1);
    m_charts.setData(info);
    TrainingExtendedFirstView::updateStrings();
}

void TrainingExtendedFirstView::updateStrings()
{
    m_charts.updateStrings();
    m_figures = TrainingFigures::statistics(*TrainingModel::instance()->extendedTrainingInfo());
    m_calendar.updateStrings();
    m_nextMonthCalendar.updateStrings();
    BaseExtendedView::updateStrings();
}

void TrainingExtendedFirstView::validateOnScroll()
{
    m_calendar.closeCallout();
    m_nextMonthCalendar.closeCallout();
}

void TrainingExtendedFirstView::showDay(int treatmentDay)
{
    // The old day is cleared and the new one set before the page changes, because the session-day
    // page reads both from the model when it commits.
    TrainingModel::instance()->sessionDosesDataVO()->reset();
    TrainingModel::instance()->setCurrentTreatmentDay(treatmentDay);
    emit goToView(STATISTICS_PAGE, SESSION_DAY_PAGE);
}

QList<HelpDataVO> TrainingExtendedFirstView::getHelpItems()
{
    // The bubbles are placed for a page at its top. The last part is shown with the page scrolled
    // to its end, so its circle moves up by as much: at 1500 with a scroll of 900, it is drawn at
    // 600.
    scrollTo(0);
    const QString page = "TrainingsExtendedFirst";
    HelpDataVO time = partBubble(page, 4, "timeGraph", {-25, -25});
    time.labelWidth = 250;
    HelpDataVO progress = partBubble(page, 5, "memoryZRTGraph", {-25, -25});
    progress.labelWidth = 340;
    progress.scrollPosition = maxScrollPosition();
    progress.circleY -= progress.scrollPosition;
    return {partBubble(page, 1, "infoDatagroup", {0, -30}), partBubble(page, 2, "calendar", {40, -30}),
            partBubble(page, 3, "indexGraphComponent", {-25, -25}), time, progress};
}
