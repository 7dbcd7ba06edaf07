#pragma once

#include "session/business/EventType.h"
#include "session/business/Requests.h"

#include <QStringList>

namespace CommandEvent {

/// Gives a text for the user, `ENTER_MAIL_KEY`, or the empty text when there is nothing to say. The fault's
/// `faultString` is the text of a refusal. A request that is passed on to the coach reports a second time.
inline constexpr EventType<ResetCredentialsRequest, QString> FORGOT_RESET_CREDENTIALS{"FORGOT_RESET_CREDENTIALS"};
/// The names of the training module's test servers.
inline constexpr EventType<NoData, QStringList> GET_NOLT_SERVERS{"GET_NOLT_SERVERS"};

} // namespace CommandEvent

/// The result of a reset for which the server wants the user's e-mail address too; also the key of that request.
inline constexpr QLatin1StringView ENTER_MAIL_KEY{"PwdChangeEnterMail"};
