/*
 * Decides whether a notice is due and how long it still runs, both by the shared clock, and maps
 * its fields to their remote names.
 */
#include "features/login/vo/LoginNotificationVO.h"

#include "base/consts/AppConsts.h"

#include <algorithm>
#include <limits>

bool LoginNotificationVO::shouldBeShown() const
{
    const QDateTime now = Clock::instance()->now();
    // A missing date hides the notice, and both ends are exclusive.
    return isActive && platforms.contains(AppConsts::OS()) && startUTC.isValid() && endUTC.isValid() && startUTC < now
           && now < endUTC;
}

Clock::Duration LoginNotificationVO::getTimeLeft() const
{
    constexpr qint64 LONGEST = std::numeric_limits<qint32>::max();
    const qint64 left = Clock::instance()->now().msecsTo(endUTC);
    // With 30 days left, 2592000000 ms exceeds the limit and becomes 2147483646, about 24.8 days;
    // a past end gives 0.
    return Clock::Duration(left > LONGEST ? LONGEST - 1 : std::max<qint64>(left, 0));
}

const Properties &LoginNotificationVO::properties() const
{
    static const Properties table{
        Property("isActive", &LoginNotificationVO::isActive).remoteName("active"),
        {"type", &LoginNotificationVO::type},
        {"header", &LoginNotificationVO::header},
        {"body", &LoginNotificationVO::body},
        {"startUTC", &LoginNotificationVO::startUTC},
        {"endUTC", &LoginNotificationVO::endUTC},
        {"platforms", &LoginNotificationVO::platforms},
    };
    return table;
}
