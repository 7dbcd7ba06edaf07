/*
 * Pairs each sign-in code with a display text and finds the pair for a number in the server's
 * answer.
 */
#pragma once

#include "base/reflections/EnumVO.h"

#include <QList>

#include <optional>

/// The results of a sign-in. `name` is the server's code, and a refusal's `display` the key of its text.
namespace LoginCode {

inline const EnumVO SUCCESS{"101", "login success"};
// Has the same key as `WRONG_PASSWORD`, so the user reads the same text for both.
inline const EnumVO UNKNOWN_ACCOUNT{"102", "INCORRECTLOGIN"};
inline const EnumVO ACCOUNT_EXPIRED{"103", "account expired"};
inline const EnumVO WRONG_PASSWORD{"104", "INCORRECTLOGIN"};
// A success too, but its answer brings organisations to choose from and no user yet.
inline const EnumVO SUCCESS_MULTIORGANIZATION{"105", "login success (multiply organization)"};
inline const EnumVO UNKNOWN_REASON{"106", "unknown reason"};
inline const EnumVO ONLINE_PRODUCT_ACCESS{"107", "online product access"};
inline const EnumVO INVALID_TOKEN{"108", "invalid token"};
inline const EnumVO NISSING_USERNAME{"109", "Missing Username"};
inline const EnumVO MISSING_PASSWORD{"110", "Missing Password"};
inline const EnumVO MISSING_PASSWORD_AND_USERNAME{"111", "Missing Password and Username"};

// `getEnum` searches only this list, so a new constant must be entered here as well. The list
// copies the constants and has to stay below them.
inline const QList<EnumVO> PROVIDER{SUCCESS,
                                    UNKNOWN_ACCOUNT,
                                    ACCOUNT_EXPIRED,
                                    WRONG_PASSWORD,
                                    SUCCESS_MULTIORGANIZATION,
                                    UNKNOWN_REASON,
                                    ONLINE_PRODUCT_ACCESS,
                                    INVALID_TOKEN,
                                    NISSING_USERNAME,
                                    MISSING_PASSWORD,
                                    MISSING_PASSWORD_AND_USERNAME};

// The number is matched as text against the names: 104 becomes "104" and finds `WRONG_PASSWORD` at
// index 3, while 999 gives index -1 and no value.
inline std::optional<EnumVO> getEnum(double code)
{
    const qsizetype index = PROVIDER.indexOf(EnumVO{Value(code).toString()});
    return index < 0 ? std::nullopt : std::optional(PROVIDER[index]);
}

} // namespace LoginCode
