/*
 * Decodes one AMF0 value by its marker and calls itself for nested ones. Objects and arrays are
 * entered in `m_objects`, from which later references are resolved. A switch to AMF3 goes to the
 * one `m_amf3`, whose tables last as long as this reader, so AMF3 values in one body can refer to
 * each other.
 */
#include "base/amf/Amf0Reader.h"

#include "base/amf/Amf.h"

Amf0Reader::Amf0Reader(AmfInput &input)
    : m_input(input)
    , m_objects(input)
    , m_amf3(input)
{
}

Value Amf0Reader::read()
{
    switch (Amf0Marker(m_input.read<quint8>())) {
    case Amf0Marker::Number:
        return m_input.read<double>();
    case Amf0Marker::Boolean:
        return m_input.read<quint8>() != 0;
    case Amf0Marker::String:
        return readShortString();
    case Amf0Marker::LongString:
    case Amf0Marker::XmlDocument:
        return m_input.readText(m_input.read<quint32>());
    case Amf0Marker::Null:
        return nullptr;
    case Amf0Marker::Undefined:
    case Amf0Marker::Unsupported:
        return {};
    case Amf0Marker::Date: {
        const QDateTime date = m_input.readDate();
        m_input.read<qint16>(); // A time zone, which the format reserves and does not use.
        return date;
    }
    case Amf0Marker::Reference:
        return m_objects.resolve(m_input.read<quint16>());
    case Amf0Marker::Object:
        return m_objects.define([this] { return readObject({}); });
    case Amf0Marker::TypedObject:
        return m_objects.define([this] { return readObject(readShortString()); });
    case Amf0Marker::EcmaArray:
        return m_objects.define([this] { return readEcmaArray(); });
    case Amf0Marker::StrictArray:
        return m_objects.define([this] { return readStrictArray(); });
    case Amf0Marker::Amf3:
        return m_amf3.read();
    default:
        // Also reached by an end marker that stands where a value should.
        throw AmfError("Unknown AMF0 type");
    }
}

QString Amf0Reader::readShortString()
{
    return m_input.readText(m_input.read<quint16>());
}

QList<Record::Entry> Amf0Reader::readMembers()
{
    QList<Record::Entry> members;
    // The name is moved into the entry before `read` runs, and the loop step then fills it anew.
    // An empty name ends the members and must be followed by the end marker.
    for (QString name = readShortString(); !name.isEmpty(); name = readShortString())
        members.append({std::move(name), read()});
    if (Amf0Marker(m_input.read<quint8>()) != Amf0Marker::ObjectEnd)
        throw AmfError("An AMF0 object has no end");
    return members;
}

Value Amf0Reader::readObject(const QString &className)
{
    Record record(readMembers());
    record.setClassName(className);
    return record;
}

/// A list when the keys count up from 0, else a record.
Value Amf0Reader::readEcmaArray()
{
    m_input.read<quint32>(); // A count that peers do not fill in reliably.
    const QList<Record::Entry> members = readMembers();
    ValueList elements;
    for (const auto &[key, value] : members) {
        // Compares each key with the number of elements so far. Keys "0", "1" give a list; with
        // "0", "2" the second key meets a count of 1, and all members are returned as a record.
        // The order counts too: "1", "0" is a record, and no members at all make an empty list.
        if (key != QString::number(elements.size()))
            return Record(members);
        elements.append(value);
    }
    return elements;
}

Value Amf0Reader::readStrictArray()
{
    const qsizetype count = m_input.read<quint32>();
    // The count is the peer's claim, so it is checked before any element is read.
    m_input.expectElements(count);
    ValueList elements;
    for (qsizetype i = 0; i < count; ++i)
        elements.append(read());
    return elements;
}
