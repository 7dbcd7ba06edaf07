/*
 * Works out the periods behind the choices of the bar and finds the choice that a given period
 * belongs to. The current time is passed in, so one moment serves a whole calculation.
 */
#include "features/reports/vo/ReportPeriods.h"

#include "base/util/DateUtil.h"
#include "session/model/MainModel.h"

#include <algorithm>
#include <array>

namespace {

// The position is the index on the bar, so CUSTOM must equal the length, and labels must list the
// same months.
constexpr std::array PRESET_MONTHS{1, 3, 6};

} // namespace

QStringList ReportPeriods::labels()
{
    return {"1 " + MainModel::localized("Month"), "3 " + MainModel::localized("Months"),
            "6 " + MainModel::localized("Months"), MainModel::localized("Custom")};
}

DateInterval ReportPeriods::monthsBack(int months, const QDateTime &now)
{
    return {DateUtil::subtractMonth(now, months), now};
}

DateInterval ReportPeriods::preset(int index, const QDateTime &now)
{
    // An index out of range takes the nearest preset: 3 gives six months.
    return monthsBack(PRESET_MONTHS.at(std::clamp(index, 0, int(PRESET_MONTHS.size()) - 1)), now);
}

ReportPeriods::Choice ReportPeriods::match(const DateInterval &period, const QDateTime &now)
{
    for (size_t index = 0; index < PRESET_MONTHS.size(); ++index) {
        const DateInterval fresh = monthsBack(PRESET_MONTHS.at(index), now);
        if (DateUtil::isDaysEquals(period.startDate, fresh.startDate) && DateUtil::isDaysEquals(period.endDate, now))
            return {int(index), fresh};
    }
    return {CUSTOM, period};
}
