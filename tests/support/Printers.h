#pragma once

#include "base/reflections/Value.h"

#include <gmock/gmock.h>

#include <iosfwd>

// How GoogleTest shows these types in a failure.
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QDateTime &date, std::ostream *out);
void PrintTo(const Value &value, std::ostream *out);
void PrintTo(const Record &record, std::ostream *out);

/// A GoogleMock matcher for texts: `EXPECT_THAT(logText(), HasText("Set strings"))`.
MATCHER_P(HasText, part, "")
{
    return arg.contains(part);
}
