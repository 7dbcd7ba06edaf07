/*
 * Turns Qt and app values into readable text for test failures.
 */
#include "support/Printers.h"

#include "base/reflections/Json.h"

#include <ostream>

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Leaves the signs that JSON uses as they are and percent-encodes other special bytes, so binary
// content stays visible.
void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << bytes.toPercentEncoding(" \"{}[]:,/").toStdString();
}

void PrintTo(const QDateTime &date, std::ostream *out)
{
    *out << Value(date).toString().toStdString();
}

// Undefined is named here and not left to JSON, which has no such value.
void PrintTo(const Value &value, std::ostream *out)
{
    *out << (value.isUndefined() ? "undefined" : Json::stringify(value).toStdString());
}

void PrintTo(const Record &record, std::ostream *out)
{
    PrintTo(Value(record), out);
}
