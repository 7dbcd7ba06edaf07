/*
 * Writes values as AMF3, each as a marker followed by its content, with `write` calling itself for
 * the content of lists and records. Texts and class names that were written before become indexes
 * into `m_strings` and `m_traits`, which live as long as the writer. Lists, records, dates and
 * byte arrays are always written in full.
 */
#include "base/amf/Amf3Writer.h"

#include "base/amf/AmfMarkers.h"

#include <cmath>

namespace {

// An AMF3 integer has 29 bits with its sign, so it reaches from -268435456 to 268435455.
constexpr int INTEGER_LIMIT = 1 << 28;
constexpr quint32 U29_MASK = (1U << 29) - 1;

} // namespace

Amf3Writer::Amf3Writer(AmfOutput &output)
    : m_output(output)
{
}

void Amf3Writer::write(const Value &value)
{
    switch (value.type()) {
    case Value::Type::Undefined:
        m_output.write(Amf3Marker::Undefined);
        break;
    case Value::Type::Null:
        m_output.write(Amf3Marker::Null);
        break;
    case Value::Type::Bool:
        m_output.write(value.toBool() ? Amf3Marker::True : Amf3Marker::False);
        break;
    case Value::Type::Number:
        writeNumber(value.toNumber());
        break;
    case Value::Type::String:
        m_output.write(Amf3Marker::String);
        writeString(value.toString());
        break;
    case Value::Type::Date:
        m_output.write(Amf3Marker::Date);
        // A date has no length, so only the inline flag matters here.
        writeInlineHeader(0);
        m_output.write(value.toNumber());
        break;
    case Value::Type::Bytes:
        m_output.write(Amf3Marker::ByteArray);
        writeInlineHeader(value.bytes().size());
        m_output.writeBytes(value.bytes());
        break;
    case Value::Type::List:
        writeList(value.list());
        break;
    case Value::Type::Record:
        writeRecord(value.record());
        break;
    }
}

void Amf3Writer::writeU29(quint32 value)
{
    // From 2097152 on, 21 bits are too few. All four bytes are then written, even if the first
    // holds only zeros, because a reader takes eight bits from a fourth byte only. So 2097152
    // becomes 80 C0 80 00, while 128 skips its empty groups and becomes 81 00.
    const bool takesFourBytes = value >= 1U << 21;
    const int lastByteBits = takesFourBytes ? 8 : 7;
    for (int shift = lastByteBits + 14; shift >= lastByteBits; shift -= 7) {
        if (takesFourBytes || value >> shift)
            m_output.write(quint8(value >> shift | 0x80));
    }
    m_output.write(quint8(takesFourBytes ? value : value & 0x7F));
}

void Amf3Writer::writeInlineHeader(qsizetype length)
{
    // The flag takes one of the 29 bits, which leaves 28 for the length.
    Q_ASSERT(length < INTEGER_LIMIT);
    writeU29(quint32(length) << 1 | Amf3Flag::INLINE);
}

void Amf3Writer::writeNumber(double number)
{
    // The range is checked before the conversion to `int`, which is undefined for larger numbers.
    // Fractions, NaN and infinities fail the test and are written as doubles.
    if (number == std::trunc(number) && number >= -INTEGER_LIMIT && number < INTEGER_LIMIT) {
        m_output.write(Amf3Marker::Integer);
        writeU29(quint32(int(number)) & U29_MASK);
    } else {
        m_output.write(Amf3Marker::Double);
        m_output.write(number);
    }
}

void Amf3Writer::writeString(const QString &text)
{
    if (const auto known = m_strings.constFind(text); known != m_strings.cend()) {
        writeU29(*known << 1);
        return;
    }
    // Leaving out the empty text keeps the indexes in step with the reader. "ab" is written first
    // as 05 61 62 and after that, as index 0, as 00.
    if (!text.isEmpty())
        m_strings.insert(text, quint32(m_strings.size()));
    const QByteArray utf8 = text.toUtf8();
    writeInlineHeader(utf8.size());
    m_output.writeBytes(utf8);
}

void Amf3Writer::writeList(const ValueList &list)
{
    m_output.write(Amf3Marker::Array);
    writeInlineHeader(list.size());
    writeString({}); // No named members.
    for (const Value &element : list)
        write(element);
}

void Amf3Writer::writeRecord(const Record &record)
{
    m_output.write(Amf3Marker::Object);
    if (const auto known = m_traits.constFind(record.className()); known != m_traits.cend()) {
        writeU29(*known << 2 | Amf3Flag::INLINE);
    } else {
        m_traits.insert(record.className(), quint32(m_traits.size()));
        // Every record is written as dynamic, without sealed names, so records of one class can
        // share a shape even when their keys differ.
        writeU29(Amf3Flag::INLINE | Amf3Flag::INLINE_TRAITS | Amf3Flag::DYNAMIC);
        writeString(record.className());
    }

    // The empty name ends the members, so no member can have it.
    for (const auto &[key, value] : record) {
        if (!key.isEmpty()) {
            writeString(key);
            write(value);
        }
    }
    writeString({});
}
