#pragma once

#include "session/vo/CalendarSessionVO.h"

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// One day cell of a calendar. The calendar reuses it from month to month, and it announces only real changes.
class TrainingCalendarVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its calendar")
    Q_PROPERTY(int dayOfMonth READ dayOfMonth NOTIFY changed)
    Q_PROPERTY(QString isoDate READ isoDate NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(bool oneFullBlock READ oneFullBlock NOTIFY changed)
    Q_PROPERTY(bool isTreatmentOrKeyDay READ calcIsTreatmentOrKeyDay NOTIFY changed)
    Q_PROPERTY(QString treatmentDayText READ treatmentDayText NOTIFY changed)
    Q_PROPERTY(QString numberStyle READ numberStyle NOTIFY changed)
    Q_PROPERTY(bool selected READ selected NOTIFY selectionChanged)
    Q_PROPERTY(bool autoSelected READ autoSelected NOTIFY selectionChanged)

public:
    using QObject::QObject;

    /// Becomes the cell of `date`. A day outside the shown month is not `enabled` and has no sessions.
    void fill(QDate date, bool enabled, const QList<CalendarSessionVO> &allMarks);

    QDate date() const { return m_day.date; }
    bool enabled() const { return m_day.enabled; }
    /// The first of the day's sessions that reached its highest treatment day.
    const std::optional<CalendarSessionVO> &lastSession() const { return m_lastSession; }
    /// Sessions of more than one treatment day.
    bool multipleSessions() const { return m_day.multipleSessions; }
    /// More than one session of one treatment day.
    bool multipleLogins() const { return m_day.multipleLogins; }
    /// The shown treatment day was trained on this day alone.
    bool oneFullBlock() const { return m_day.oneFullBlock; }
    /// The distinct treatment days, in the order in which they were trained.
    const QList<int> &treatmentDays() const { return m_day.treatmentDays; }

    int dayOfMonth() const { return m_day.date.day(); }
    QString isoDate() const { return m_day.date.toString(Qt::ISODate); }
    bool calcIsTreatmentOrKeyDay() const { return m_day.isTreatmentOrKeyDay; }
    QString treatmentDayText() const { return m_day.treatmentDayText; }
    QString numberStyle() const;

    /// For a calendar that picks a period: its chosen date, and the days between its two ends.
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    bool autoSelected() const { return m_autoSelected; }
    void setAutoSelected(bool autoSelected);

signals:
    void changed();
    void selectionChanged();

private:
    struct Day
    {
        QDate date;
        bool enabled = true;
        bool multipleSessions = false;
        bool multipleLogins = false;
        bool oneFullBlock = false;
        bool isTreatmentOrKeyDay = false;
        QString treatmentDayText{};
        QList<int> treatmentDays{};

        bool operator==(const Day &) const = default;
    };

    Day m_day;
    std::optional<CalendarSessionVO> m_lastSession;
    bool m_selected = false;
    bool m_autoSelected = false;
};
