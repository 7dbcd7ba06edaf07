#pragma once

#include "features/reports/calendar/ReportsCalendar.h"
#include "features/reports/vo/DateInterval.h"

/// Two months side by side, on which the coach taps the first and the last day of a period, and a button that
/// chooses it.
class ReportCustomDateChooser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the reports screen")
    Q_PROPERTY(ReportsCalendar *fromCalendar READ fromCalendar CONSTANT)
    Q_PROPERTY(ReportsCalendar *toCalendar READ toCalendar CONSTANT)

public:
    explicit ReportCustomDateChooser(QObject *parent = nullptr);

    ReportsCalendar *fromCalendar() { return &m_fromCalendar; }
    ReportsCalendar *toCalendar() { return &m_toCalendar; }

    /// Shows the months of both ends at once, and marks the period a few frames later.
    void resetDates(const QDateTime &first, const QDateTime &last);
    /// Both at 00:00 of their days.
    QDateTime fromDate() const { return m_fromCalendar.fromDate().startOfDay(); }
    QDateTime toDate() const { return m_fromCalendar.toDate().startOfDay(); }

    Q_INVOKABLE void select() { emit dateSelected(); }
    void updateStrings();

signals:
    void dateSelected();

private:
    ReportsCalendar m_fromCalendar{true, this};
    ReportsCalendar m_toCalendar{false, this};
};
