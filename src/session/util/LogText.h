#pragma once

#include <QString>

/// A text as a log line shows it, so that a missing one can be told from an empty one.
inline QString textOrNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("null") : text;
}
