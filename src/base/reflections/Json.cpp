/*
 * Turns JSON bytes into a `Value` and back, by recursion over Qt's JSON types. Parsing yields
 * null, booleans, numbers, texts, lists and records and nothing else. Dates and bytes, which are
 * written as texts, therefore come back as texts.
 */
#include "base/reflections/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

Value fromJson(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::String:
        return "" + json.toString();
    case QJsonValue::Array: {
        ValueList list;
        for (const QJsonValue element : json.toArray())
            list.append(fromJson(element));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject object = json.toObject();
        QList<Record::Entry> entries;
        // `QJsonObject` keeps its members sorted by key, so the order in the source text is lost.
        for (auto member = object.begin(); member != object.end(); ++member)
            entries.append({member.key(), fromJson(member.value())});
        return Record(std::move(entries));
    }
    default:
        return nullptr;
    }
}

QJsonValue toJson(const Value &value)
{
    switch (value.type()) {
    case Value::Type::Bool:
        return value.toBool();
    case Value::Type::Number:
        return value.toNumber();
    case Value::Type::String:
    case Value::Type::Date:
        return value.toString();
    case Value::Type::Bytes:
        return QString::fromLatin1(value.bytes().toBase64());
    case Value::Type::List: {
        QJsonArray array;
        for (const Value &element : value.list())
            array.append(toJson(element));
        return array;
    }
    case Value::Type::Record: {
        QJsonObject object;
        for (const auto &[key, member] : value.record()) {
            // In a list an undefined element becomes null instead, so that later ones keep their
            // places.
            if (!member.isUndefined())
                object.insert(key, toJson(member));
        }
        return object;
    }
    default:
        return QJsonValue::Null;
    }
}

} // namespace

// A Qt document is always an array or an object, so both directions go through an array of one.

std::optional<Value> Json::parse(const QByteArray &json)
{
    constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    // The mark has to go first, since the bracket put in front would leave it in the middle of the
    // text.
    const QByteArray text = json.startsWith(byteOrderMark) ? json.sliced(byteOrderMark.size()) : json;
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + text + ']').array();
    // Blank or malformed input leaves an empty array, and "1,2" gives two elements; neither is one
    // JSON value.
    if (wrapper.size() != 1)
        return std::nullopt;
    return fromJson(wrapper.first());
}

QByteArray Json::stringify(const Value &value)
{
    QJsonArray wrapper;
    wrapper.append(toJson(value));
    // `[null]` loses its two brackets and leaves `null`.
    return QJsonDocument(wrapper).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}
