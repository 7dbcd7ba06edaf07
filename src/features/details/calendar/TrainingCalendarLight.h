#pragma once

#include "features/details/calendar/TrainingCalendarVO.h"
#include "ui/view/ILocalazable.h"
#include "ui/view/ObjectList.h"

#include <QStringList>

/// One month of a trainee's sessions, in whole weeks; `TrainingCalendarLightSkin` shows it. The grid is empty until
/// marks are given, and is then rebuilt once for any number of changes, when control returns to the event loop.
class TrainingCalendarLight : public QObject, public ILocalazable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(ObjectList *datesProvider READ datesProvider CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY committed)
    Q_PROPERTY(QString monthYear READ getMonthYear NOTIFY committed)
    Q_PROPERTY(QStringList daysNames READ daysNames NOTIFY committed)
    Q_PROPERTY(QList<int> calloutDays READ calloutDays NOTIFY calloutChanged)
    Q_PROPERTY(bool isCalloutOpen READ isCalloutOpen NOTIFY calloutChanged)

public:
    static constexpr int DAYS_IN_WEEK = 7;
    static constexpr int MONTHS_IN_YEAR = 12;

    explicit TrainingCalendarLight(QObject *parent = nullptr);

    /// In the order of their start times.
    void setCalendarMarks(const QList<CalendarSessionVO> &marks);
    /// New marks then move the calendar to the month of the last session, or to today's when there is none.
    void setDateByMarks(bool follows) { m_setDateByMarks = follows; }

    /// Months since the year 0.
    int fullMonth() const { return m_month + MONTHS_IN_YEAR * m_year; }
    void setFullMonth(int fullMonth);

    /// 0 is Sunday.
    int firstDayOfWeek() const { return m_firstDayOfWeek; }
    void setFirstDayOfWeek(int day);

    ObjectList *datesProvider() { return &m_datesProvider; }
    QList<TrainingCalendarVO *> days() const { return m_datesProvider.entries<TrainingCalendarVO>(); }
    int rowCount() const { return m_datesProvider.rowCount() / DAYS_IN_WEEK; }
    QString getMonthYear() const;
    QStringList daysNames() const;
    void updateStrings() override { invalidate(); }

    Q_INVOKABLE void previousMonthHandler() { turnBy(-1); }
    Q_INVOKABLE void nextMonthHandler() { turnBy(+1); }
    /// Picks the day's treatment day, or opens the callout when it has several.
    Q_INVOKABLE virtual void onCalendarClick(TrainingCalendarVO *day);

    QList<int> calloutDays() const { return m_calloutDays; }
    bool isCalloutOpen() const { return m_isCalloutOpen; }
    Q_INVOKABLE void pickFromCallout(int treatmentDay);
    Q_INVOKABLE void closeCallout();

signals:
    /// For whatever reason.
    void monthChanged();
    /// By a paging button, after `monthChanged`.
    void dateNavigated();
    void calloutItemSelect(int treatmentDay);
    void calloutChanged();
    void committed();

protected:
    /// 0 is January.
    int month() const { return m_month; }
    int year() const { return m_year; }
    void setMonthAndYear(int month, int year);

    /// Asks for a commit.
    void invalidate();
    /// Fills the day records. An override calls this first.
    virtual void commitProperties();

private:
    void turnBy(int months);
    QDate firstOfMonth() const { return {m_year, m_month + 1, 1}; }
    QDate getStartDay() const;
    /// The first day after the grid.
    QDate getEndDay() const;
    void updateProviderLength(qint64 count);

    std::optional<QList<CalendarSessionVO>> m_marks;
    ObjectList m_datesProvider{this};
    QList<int> m_calloutDays;
    int m_month = 0;
    int m_year = 0;
    int m_firstDayOfWeek = 0;
    bool m_setDateByMarks = false;
    bool m_isCalloutOpen = false;
    bool m_isCommitPending = false;
};
