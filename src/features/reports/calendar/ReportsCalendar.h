#pragma once

#include "features/details/calendar/TrainingCalendarLight.h"
#include "ui/widgets/pickers/MobileDateChooser.h"

/// A month on which the coach taps one end of a period: the first day, or the last. It marks the days between the two
/// ends, and its month changes only by its own month and year chooser.
class ReportsCalendar : public TrainingCalendarLight
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the range chooser")
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerTextChanged)
    Q_PROPERTY(MobileDateChooser *monthChooser READ monthChooser CONSTANT)

public:
    explicit ReportsCalendar(bool isFromDateCalendar, QObject *parent = nullptr);

    bool isFromDateCalendar() const { return m_isFromDateCalendar; }
    QString headerText() const { return m_headerText; }
    void setHeaderText(const QString &text);

    QDate fromDate() const { return m_fromDate; }
    void setFromDate(QDate date);
    QDate toDate() const { return m_toDate; }
    void setToDate(QDate date);
    /// The end of the period that this calendar chooses.
    QDate ownDate() const { return m_isFromDateCalendar ? m_fromDate : m_toDate; }

    MobileDateChooser *monthChooser() { return &m_monthChooser; }

    /// A day of the shown month that leaves the period the right way round becomes this calendar's end.
    void onCalendarClick(TrainingCalendarVO *day) override;

signals:
    void fromDateChanged(QDate date);
    void toDateChanged(QDate date);
    void headerTextChanged();

protected:
    void commitProperties() override;

private:
    void markRange();
    void showOwnDate();

    MobileDateChooser m_monthChooser{this};
    QString m_headerText;
    QDate m_fromDate;
    QDate m_toDate;
    bool m_isFromDateCalendar;
};
