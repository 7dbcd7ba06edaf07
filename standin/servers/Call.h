#pragma once

#include "base/reflections/Value.h"
#include "world/World.h"

/// Thrown by a handler to answer with `errorDetails`.
struct Refusal
{
    QString details;
};

/// The answer of a method that has nothing to say but that it worked.
inline constexpr int DONE = 101;

/// One call as its handler sees it. The look-ups check who is asking, and throw a `Refusal` for what is unknown or
/// none of the caller's business.
struct Call
{
    World &world;
    Account *user = nullptr; ///< The token's holder; null only for a method that takes no token.
    Value args;              ///< A method's list of arguments, or the record posted to the resource centre.

    const Value &arg(int position) const { return args.at(position); }

    /// The caller's own account for a role id of 0 or null.
    Account &account(const Value &roleId) const;
    Training &trainingOfRole(const Value &roleId) const;
    Training &trainingNamed(const Value &userName) const;
};

/// A calendar day as a date on the wire: noon, so that it is the same day in nearly every time zone.
inline QDateTime onTheWire(QDate date)
{
    return {date, QTime(12, 0), Qt::UTC};
}

/// A wall-clock time as a text on the wire.
inline QString wallClockText(const QDateTime &time)
{
    return time.toString("yyyy-MM-ddTHH:mm:ss");
}
