#pragma once

#include "base/util/CallScope.h"
#include "features/reports/calendar/ReportCustomDateChooser.h"
#include "features/reports/controller/TrendsController.h"
#include "features/reports/view/TrendsGridView.h"
#include "ui/components/activityIndicator/UIActivityIndicator.h"
#include "ui/view/BaseView.h"
#include "ui/widgets/paging/TrendsViewContainer.h"

#include <memory>
#include <optional>

/// The coach's reports: for a period, one level of the tree of accounts, coaches and trainings. The current node
/// stands in a row of its own above two pages, the accounts or trainings below it and the coaches below it, and the
/// crumbs above lead back up.
class TrendsView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TrendsViewContainer *paginationContainer READ paginationContainer CONSTANT)
    Q_PROPERTY(QStringList periodLabels READ periodLabels NOTIFY stringsChanged)
    Q_PROPERTY(int periodIndex READ periodIndex NOTIFY periodChanged)
    Q_PROPERTY(QStringList crumbs READ crumbs NOTIFY crumbsChanged)
    Q_PROPERTY(bool parentRowAdded READ parentRowAdded NOTIFY parentRowChanged)
    /// As the grid's `headers`, and the parent node's cells under them; no cells while no node shows.
    Q_PROPERTY(QVariantList parentColumns READ parentColumns NOTIFY parentRowChanged)
    Q_PROPERTY(QList<QString> parentCells READ parentCells NOTIFY parentRowChanged)
    Q_PROPERTY(bool noData READ noData NOTIFY noDataChanged)
    /// A level is on its way, and the screen takes no taps.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(UIActivityIndicator *viewSpinner READ viewSpinner CONSTANT)
    /// Null until the custom range is first asked for.
    Q_PROPERTY(ReportCustomDateChooser *customDateChooser READ customDateChooser NOTIFY customDateChooserChanged)
    Q_PROPERTY(bool calendarOpen READ calendarOpen NOTIFY calendarOpenChanged)

public:
    TrendsView();

    void loadData() override;
    void onViewDeactivate() override;
    QList<HelpDataVO> getHelpItems() override;
    void updateStrings() override;

    TrendsViewContainer *paginationContainer() { return &m_pages; }
    TrendsGridView *accountsView() { return &m_accountsView; }
    TrendsGridView *coachesView() { return &m_coachesView; }
    QStringList periodLabels() const;
    int periodIndex() const { return m_periodIndex; }
    const DateInterval &filter() const { return m_filter; }
    QStringList crumbs() const;
    bool parentRowAdded() const { return !m_parentColumns.isEmpty(); }
    QVariantList parentColumns() const;
    QList<QString> parentCells() const;
    bool noData() const { return m_noData; }
    bool loading() const { return m_loading; }
    UIActivityIndicator *viewSpinner() { return &m_viewSpinner; }
    ReportCustomDateChooser *customDateChooser() const { return m_dateChooser.get(); }
    bool calendarOpen() const { return m_calendarOpen; }
    const std::optional<TrendRowVO> &currentItem() const { return m_currentItem; }

    /// Every tap of the period bar, also on the item that is selected.
    Q_INVOKABLE void onFilterClick(int index);
    /// A crumb other than the last.
    Q_INVOKABLE void onCrumbsClick(int index);
    /// A press outside the range chooser, but for one on the bar's custom item.
    Q_INVOKABLE void onCalendarPressOutside();

signals:
    void periodChanged();
    void crumbsChanged();
    void parentRowChanged();
    void noDataChanged();
    void loadingChanged();
    void customDateChooserChanged();
    void calendarOpenChanged();
    /// The crumbs have been laid out, so the parent row's notch can point at the last.
    void notchRequested();

private:
    void resetFilter();
    /// Selects the choice that the period is, and takes that period.
    void setFilter(const DateInterval &period);
    void setPeriod(int index, const DateInterval &period);

    /// Asks for the current node's level, or the current training's report; `withPeriod` false takes the level
    /// from the cache as it was stored.
    void getPeriodData(bool withPeriod = true);
    void updateList(const TrendsController::Level &level);
    void updateDetails(const TrendsController::Details &details);
    void onTrainingDetailsClosed();
    void onItemClick(const TrendRowVO &row);
    void onLevelFailed();

    void openCalendar();
    void setCalendarOpen(bool open);
    void onDateSelected();

    void setParentNode(std::optional<TrendRowVO> node);
    void setNoData(bool noData);
    void showIndicator(bool show);
    int nextStamp();

    TrendsGridView m_accountsView{this};
    TrendsGridView m_coachesView{this};
    TrendsViewContainer m_pages{this};
    UIActivityIndicator m_viewSpinner{this};
    std::unique_ptr<ReportCustomDateChooser> m_dateChooser;
    CallScope m_whileActive;
    CallScope m_detailRequest;

    DateInterval m_filter;
    int m_periodIndex = 0;
    std::optional<TrendRowVO> m_currentItem;
    std::optional<TrendRowVO> m_parentNode;
    QList<TrendRowVO> m_crumbs;
    QList<MobileGridComponentColumn> m_parentColumns;
    int m_requestDataTimeStamp = 0;
    int m_lastStamp = 0;
    bool m_noData = false;
    bool m_loading = false;
    bool m_calendarOpen = false;
};
