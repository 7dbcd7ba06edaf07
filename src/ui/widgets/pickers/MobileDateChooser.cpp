/*
 * Lets the user pick a month and a year from two columns, and keeps the result as a full date
 * within the limits. Both columns work on spinnerDate(): withMonth() or withYear() moves it to the
 * row, and settleOn() clamps the outcome and stores it. A spin settles at once, a tap only after
 * its slide. Meanwhile m_inBand may hold another date, which the band shows in place of the stored
 * one.
 */
#include "ui/widgets/pickers/MobileDateChooser.h"

#include "base/consts/AppConsts.h"
#include "session/model/MainModel.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr int FIRST_YEAR = 1920;
constexpr int MONTHS = 12;
/// How long a month beyond the limits stays in the band after it has slid there.
constexpr auto SNAP_BACK_DELAY = 250ms;

QDate today()
{
    return Clock::instance()->now().date();
}

} // namespace

MobileDateChooser::MobileDateChooser(QObject *parent)
    : DropDown(parent)
{
    m_snapBack.setSingleShot(true);
    connect(&m_snapBack, &Timer::timeout, this, [this] {
        m_inBand = {};
        emit displayChanged();
    });
    connect(MainModel::instance(), &MainModel::stringResourcesChange, this, &MobileDateChooser::refresh);
    // Without an upper limit the lists end today, and no signal tells of a new day, so they are
    // read again at each opening.
    connect(this, &DropDown::isOpenChanged, this, [this] {
        if (isOpen())
            refresh();
    });
}

void MobileDateChooser::setSelectedDate(QDate date)
{
    cancelSlide();
    m_inBand = {};
    m_selected = date;
    emit displayChanged();
    emit selectedItemChanged();
}

void MobileDateChooser::setMinDate(QDate date)
{
    m_min = date;
    refresh();
}

void MobileDateChooser::setMaxDate(QDate date)
{
    m_max = date;
    refresh();
}

QString MobileDateChooser::label() const
{
    if (!m_selected.isValid())
        return title();
    return MainModel::instance()->getLocalizedString("month_" + QString::number(m_selected.month())) + ' '
           + m_selected.toString("yyyy");
}

QStringList MobileDateChooser::months() const
{
    QStringList names;
    for (int month = 1; month <= MONTHS; ++month)
        names.append(locale().standaloneMonthName(month));
    return names;
}

QStringList MobileDateChooser::years() const
{
    QStringList names;
    for (int year = earliest().year(); year <= latest().year(); ++year)
        names.append(QString::number(year));
    return names;
}

bool MobileDateChooser::isYearFirst() const
{
    // A pattern such as "yyyy-MM-dd" puts the year first, "dd/MM/yyyy" the month.
    const QString pattern = locale().dateFormat();
    return pattern.indexOf('y') < pattern.indexOf('M');
}

int MobileDateChooser::monthIndex() const
{
    return (m_inBand.isValid() ? m_inBand : spinnerDate()).month() - 1;
}

int MobileDateChooser::yearIndex() const
{
    return (m_inBand.isValid() ? m_inBand : spinnerDate()).year() - earliest().year();
}

int MobileDateChooser::firstMonthIndex() const
{
    // With an earliest date in May 2020, this is 4 while the spinner stands in 2020 and 0 in later
    // years.
    return spinnerDate().year() == earliest().year() ? earliest().month() - 1 : 0;
}

int MobileDateChooser::lastMonthIndex() const
{
    return (spinnerDate().year() == latest().year() ? latest().month() : MONTHS) - 1;
}

void MobileDateChooser::tapMonth(int index)
{
    tap(withMonth(index));
}

void MobileDateChooser::tapYear(int index)
{
    tap(withYear(index));
}

void MobileDateChooser::spinToMonth(int index)
{
    settleOn(withMonth(index));
}

void MobileDateChooser::spinToYear(int index)
{
    settleOn(withYear(index));
}

QLocale MobileDateChooser::locale()
{
    const auto user = MainModel::instance()->user();
    const QLocale locale(user && user->language() ? user->language()->langCode : QString());
    // QLocale falls back to the C locale for a code that it does not know; the default language
    // then takes its place.
    return locale.language() == QLocale::C ? QLocale(AppConsts::DEFAULT_LANGUAGE_CODE) : locale;
}

QDate MobileDateChooser::earliest() const
{
    return m_min.isValid() ? m_min : QDate(FIRST_YEAR, 1, 1);
}

QDate MobileDateChooser::latest() const
{
    // Never before earliest(), even if the lower limit lies in the future, because std::clamp
    // needs its bounds in order.
    return std::max(earliest(), m_max.isValid() ? m_max : today());
}

QDate MobileDateChooser::spinnerDate() const
{
    return std::clamp(m_selected.isValid() ? m_selected : today(), earliest(), latest());
}

// Qt's month and year steps keep the day within the month that they land in.

QDate MobileDateChooser::withMonth(int index) const
{
    // Rows count from 0 and months from 1: from March, row 0 gives 0 + 1 - 3, two months back to
    // January.
    return spinnerDate().addMonths(index + 1 - spinnerDate().month());
}

QDate MobileDateChooser::withYear(int index) const
{
    return spinnerDate().addYears(earliest().year() + index - spinnerDate().year());
}

void MobileDateChooser::tap(QDate target)
{
    const bool isChosen = target == spinnerDate();
    // Settles the current position first, which ends an earlier slide or snap-back. It also clears
    // m_inBand, so the tapped date must be set after it. If no date was chosen yet, this makes the
    // one shown the choice.
    settleOn(spinnerDate());
    if (!isChosen) {
        m_inBand = target;
        emit displayChanged();
        afterSlide([this, target] { settleOn(target); });
    }
    if (isChosen || AppConsts::IS_MOBILE())
        closeDropDown();
}

void MobileDateChooser::settleOn(QDate target)
{
    cancelSlide();
    // The stored date is within the limits at once, while the band may lag behind. With a latest
    // date of 10 March, a spin to 10 May stores 10 March, shows May until the timer fires, and
    // then returns to March.
    m_selected = std::clamp(target, earliest(), latest());
    if (m_selected == target) {
        m_inBand = {};
        m_snapBack.stop();
    } else {
        m_inBand = target;
        m_snapBack.start(SNAP_BACK_DELAY);
    }
    emit displayChanged();
    emit change();
}

void MobileDateChooser::refresh()
{
    emit listsChanged();
    emit displayChanged();
}
