/*
 * Implements a dynamically typed value and its record of ordered entries, with conversions in the
 * manner of ECMAScript. The conversions switch on the type and lean on each other: a list becomes
 * a number by way of its text, and integers go by way of `toNumber`. Lists and records sit behind
 * shared pointers to const, so they do not change once wrapped. Access to the wrong type or a
 * missing key gives an empty or undefined result and no error, so lookups can be chained.
 */
#include "base/reflections/Value.h"

#include "base/reflections/Ecma.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace {

// One shared instance, so that lookups can return a reference when they find nothing.
const Value &undefined()
{
    static const Value value;
    return value;
}

} // namespace

Value::Value(std::nullptr_t)
    : m_data(std::in_place_type<std::nullptr_t>)
{
}

Value::Value(bool value)
    : m_data(value)
{
}

Value::Value(int value)
    : m_data(double(value))
{
}

Value::Value(uint value)
    : m_data(double(value))
{
}

Value::Value(long value)
    : m_data(double(value))
{
}

// A double holds every integer only up to 2^53: 9007199254740993 becomes 9007199254740992.
Value::Value(qint64 value)
    : m_data(double(value))
{
}

Value::Value(double value)
    : m_data(value)
{
}

Value::Value(QString text)
    : Value(nullptr)
{
    // A null `QString` makes a null value, while an empty one stays a text.
    if (!text.isNull())
        m_data = std::move(text);
}

Value::Value(QLatin1StringView text)
    : Value(QString(text))
{
}

Value::Value(const char *text)
    : Value(QString::fromUtf8(text))
{
}

Value::Value(QDateTime date)
    : m_data(std::move(date))
{
}

Value::Value(QByteArray bytes)
    : m_data(std::move(bytes))
{
}

Value::Value(ValueList list)
    : m_data(std::make_shared<const ValueList>(std::move(list)))
{
}

Value::Value(const QStringList &list)
    : Value(ValueList(list.begin(), list.end()))
{
}

Value::Value(Record record)
    : m_data(std::make_shared<const Record>(std::move(record)))
{
}

bool Value::toBool() const
{
    // `toBool` and `toNumber` call each other, but for different types, so the calls cannot go
    // round in a circle.
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(m_data);
    case Type::Number:
        return toNumber() != 0 && !std::isnan(toNumber());
    case Type::String:
        return !std::get<QString>(m_data).isEmpty();
    default:
        return !isNull();
    }
}

double Value::toNumber() const
{
    switch (type()) {
    case Type::Null:
    case Type::Bool:
        return toBool() ? 1 : 0;
    case Type::Number:
        return std::get<double>(m_data);
    case Type::String:
    case Type::List:
        // [5] reads as "5" and gives 5, but [1, 2] reads as "1,2" and gives NaN.
        return Ecma::toNumber(toString());
    case Type::Date:
        return toDate().isValid() ? double(toDate().toMSecsSinceEpoch()) : Ecma::NaN;
    default:
        return Ecma::NaN;
    }
}

int Value::toInt() const
{
    return Ecma::toInt32(toNumber());
}

uint Value::toUInt() const
{
    // Negative numbers wrap: -1 gives 4294967295. Numbers from 2^31 up pass through a negative
    // `int` and come out whole.
    return uint(toInt());
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Undefined:
    case Type::Null:
        break;
    case Type::Bool:
        return toBool() ? "true" : "false";
    case Type::Number:
        return Ecma::toString(toNumber());
    case Type::String:
        return std::get<QString>(m_data);
    case Type::Date:
        return toDate().isValid() ? toDate().toString(Qt::ISODateWithMs) : "Invalid Date";
    case Type::Bytes:
        return "[object ByteArray]";
    case Type::List: {
        QStringList texts;
        // Null elements add empty texts, so [1, null, 2] gives "1,,2".
        for (const Value &element : list())
            texts.append(element.toString());
        return "" + texts.join(',');
    }
    case Type::Record:
        return "[object Object]";
    }
    return {};
}

QDateTime Value::toDate() const
{
    if (isDate())
        return std::get<QDateTime>(m_data);
    return isString() ? Ecma::parseDate(toString()) : QDateTime();
}

QByteArray Value::bytes() const
{
    return isBytes() ? std::get<QByteArray>(m_data) : QByteArray();
}

const ValueList &Value::list() const
{
    // Static, since the returned reference must outlive the call.
    static const ValueList empty;
    return isList() ? *std::get<std::shared_ptr<const ValueList>>(m_data) : empty;
}

const Record &Value::record() const
{
    static const Record empty;
    return isRecord() ? *std::get<std::shared_ptr<const Record>>(m_data) : empty;
}

ValueList Value::elements() const
{
    ValueList values = list();
    // A value is a list or a record, so at most one of the two adds anything; other types give no
    // elements.
    for (const Record::Entry &entry : record())
        values.append(entry.value);
    return values;
}

bool Value::contains(QAnyStringView key) const
{
    return record().contains(key);
}

const Value &Value::operator[](QAnyStringView key) const
{
    return record()[key];
}

const Value &Value::at(qsizetype index) const
{
    // Checked on both sides, so a negative index or one past the end gives undefined.
    return index >= 0 && index < list().size() ? list().at(index) : undefined();
}

bool Value::operator==(const Value &other) const
{
    if (type() != other.type())
        return false;
    // The variant would compare shared pointers by address, so lists and records are compared by
    // content first.
    if (isList())
        return list() == other.list();
    if (isRecord())
        return record() == other.record();
    // NaN equals NaN here, unlike in C++, so a value that holds it still equals its copy.
    return m_data == other.m_data || (isNumber() && std::isnan(toNumber()) && std::isnan(other.toNumber()));
}

Record::Record(std::initializer_list<Entry> entries)
    : m_entries(entries)
{
}

Record::Record(QList<Entry> entries)
    : m_entries(std::move(entries))
{
}

const Value *Record::find(QAnyStringView key) const
{
    // Keys are ASCII or UTF-16, so texts of different lengths differ. From the back: a repeated key's last value wins.
    for (const auto &entry : std::views::reverse(m_entries)) {
        if (entry.key.size() == key.size() && QAnyStringView(entry.key) == key)
            return &entry.value;
    }
    return nullptr;
}

const Value &Record::operator[](QAnyStringView key) const
{
    const Value *value = find(key);
    return value ? *value : undefined();
}

void Record::set(const QString &key, Value value)
{
    // From the back, to change the same entry that `find` returns for a repeated key.
    const auto entry = std::find_if(m_entries.rbegin(), m_entries.rend(), [&](const Entry &e) { return e.key == key; });
    if (entry == m_entries.rend())
        m_entries.append({key, std::move(value)});
    else
        entry->value = std::move(value);
}

void Record::remove(QAnyStringView key)
{
    // Takes out every entry with the key; an earlier repeat left behind would turn up in `find`.
    m_entries.removeIf([key](const Entry &entry) { return QAnyStringView(entry.key) == key; });
}

bool Record::operator==(const Record &other) const
{
    return size() == other.size() && m_className == other.m_className
           && std::all_of(begin(), end(), [&other](const Entry &entry) {
                  // Looks up by key, so the order of entries does not matter. `contains` tells a
                  // missing key from a member that is undefined.
                  return other.contains(entry.key) && other[entry.key] == entry.value;
              });
}
