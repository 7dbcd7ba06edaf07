#pragma once

#include "ui/widgets/pickers/DropDown.h"

#include <QDate>
#include <QLocale>

/// A drop-down choice of month and year, owned by a screen and shown by `MobileDateChooserSkin`.
/// An invalid date means none; without limits the spinner runs from 1920 to today.
class MobileDateChooser : public DropDown
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList months READ months NOTIFY listsChanged)
    Q_PROPERTY(QStringList years READ years NOTIFY listsChanged)
    Q_PROPERTY(bool isYearFirst READ isYearFirst NOTIFY listsChanged)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY displayChanged)
    Q_PROPERTY(int yearIndex READ yearIndex NOTIFY displayChanged)
    Q_PROPERTY(int firstMonthIndex READ firstMonthIndex NOTIFY displayChanged)
    Q_PROPERTY(int lastMonthIndex READ lastMonthIndex NOTIFY displayChanged)

public:
    explicit MobileDateChooser(QObject *parent = nullptr);

    QDate selectedDate() const { return m_selected; }
    void setSelectedDate(QDate date);
    void setMinDate(QDate date);
    void setMaxDate(QDate date);

    QString label() const override;

    /// The spinner's columns, in the language of the logged-in user.
    QStringList months() const;
    QStringList years() const;
    bool isYearFirst() const;
    /// The rows in the band.
    int monthIndex() const;
    int yearIndex() const;
    /// The months that the limits allow in the chosen year.
    int firstMonthIndex() const;
    int lastMonthIndex() const;

    Q_INVOKABLE void tapMonth(int index);
    Q_INVOKABLE void tapYear(int index);
    Q_INVOKABLE void spinToMonth(int index);
    Q_INVOKABLE void spinToYear(int index);

signals:
    /// The user moved or tapped the spinner.
    void change();
    /// Code set the date.
    void selectedItemChanged();
    void listsChanged();

private:
    static QLocale locale();

    QDate earliest() const;
    QDate latest() const;
    /// What the spinner stands on: the chosen date or else today, within the limits.
    QDate spinnerDate() const;
    QDate withMonth(int index) const;
    QDate withYear(int index) const;
    void tap(QDate target);
    void settleOn(QDate target);
    void refresh();

    QDate m_selected;
    QDate m_min;
    QDate m_max;
    QDate m_inBand; ///< Valid while the band shows something else than the spinner's date.
    Timer m_snapBack;
};
