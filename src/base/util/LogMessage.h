#pragma once

#include "base/reflections/Value.h"

/// One line of the log, in its two forms.
class LogMessage
{
public:
    enum class Kind { Plain, Debug, Network, Error };

    LogMessage(Kind kind, const QDateTime &time, const ValueList &args);

    /// For the console: HTML with a coloured tag.
    QString toString() const;
    /// For the file.
    QString toStringWithoutFormat() const;

private:
    Kind m_kind;
    QString m_time;
    QString m_text;
};
