#pragma once

#include "base/reflections/Value.h"

#include <QString>

#include <optional>

/// Why a command failed.
struct Fault
{
    /// What the server sent: its error record, or a whole answer that holds "errorDetails".
    Value data;
    /// Set only by a command that judges an answer itself, such as a refused login.
    QString faultCode;
    QString faultString;
    /// 0 when the call never got a usable answer.
    std::optional<int> statusCode;

    static Fault transportFailure() { return {.statusCode = 0}; }
};
