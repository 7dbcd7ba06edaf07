#pragma once

#include "base/platform/Clock.h"
#include "base/reflections/BaseVO.h"

#include <QDateTime>
#include <QStringList>

/// A blocking notice takes the place of the login form; the other kind shows as a tip beside it.
namespace NotificationBlockingType {
inline constexpr QLatin1StringView BLOCKING{"blocking"};
inline constexpr QLatin1StringView NONBLOCKING{"nonblocking"};
} // namespace NotificationBlockingType

/// A notice to all users, such as of planned maintenance, which shows before they sign in.
struct LoginNotificationVO : BaseVO
{
    bool isActive = false;
    QString type = NotificationBlockingType::NONBLOCKING;
    QString header = "";
    QString body = "";
    QDateTime startUTC;
    QDateTime endUTC;
    QStringList platforms;

    /// Now, and on this platform.
    bool shouldBeShown() const;
    /// Every type that is not known blocks.
    bool isBlocking() const { return type != NotificationBlockingType::NONBLOCKING; }
    /// Until the end, as far as a timer can count.
    Clock::Duration getTimeLeft() const;

    const Properties &properties() const override;
};
