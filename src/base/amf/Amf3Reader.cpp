/*
 * Decodes AMF3 values from a marker, followed for most kinds by a variable-length number that
 * holds flags and a length or an index. Simple values are read directly; compound ones are either
 * references into `m_objects` or read in place by `readComposite`. Texts and class shapes have
 * tables of their own, filled in the order of arrival. Everything has to be read through these
 * methods, even what is then dropped, or later indexes would point to the wrong entries.
 */
#include "base/amf/Amf3Reader.h"

#include "base/amf/Amf.h"

namespace {

/// Classes that write themselves as nothing but the one value they wrap.
bool isWrapper(const QString &className)
{
    return className.endsWith(u".ArrayCollection") || className.endsWith(u".ArrayList")
           || className.endsWith(u".ObjectProxy");
}

} // namespace

Amf3Reader::Amf3Reader(AmfInput &input)
    : m_input(input)
    , m_objects(input)
{
}

Value Amf3Reader::read()
{
    const auto marker = Amf3Marker(m_input.read<quint8>());
    switch (marker) {
    case Amf3Marker::Undefined:
        return {};
    case Amf3Marker::Null:
        return nullptr;
    case Amf3Marker::False:
    case Amf3Marker::True:
        return marker == Amf3Marker::True;
    case Amf3Marker::Integer:
        return readInteger();
    case Amf3Marker::Double:
        return m_input.read<double>();
    case Amf3Marker::String:
        return readString();
    default:
        break;
    }

    // Relies on the order of the markers: all that are left up to `ObjectVector` are compound
    // kinds.
    if (marker > Amf3Marker::ObjectVector)
        throw AmfError("Unknown AMF3 type");
    const quint32 header = readU29();
    // The lowest bit tells the two apart: 4 refers to object 2, while 5 introduces a value in
    // place with length 2.
    if (!(header & Amf3Flag::INLINE))
        return m_objects.resolve(header >> 1);
    return m_objects.define([&] { return readComposite(marker, header); });
}

/// Up to three bytes of seven bits each, whose top bit says that more follows, then one of eight.
quint32 Amf3Reader::readU29()
{
    quint32 value = 0;
    for (int i = 0; i < 3; ++i) {
        const auto byte = m_input.read<quint8>();
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return value;
    }
    // The fourth byte has no flag and gives all eight bits, 29 in total. A shorter example: 0x81
    // 0x00 gives 1 << 7 | 0, which is 128.
    return value << 8 | m_input.read<quint8>();
}

int Amf3Reader::readInteger()
{
    // For -1 the number is 0x1FFFFFFF; shifted left it is 0xFFFFFFF8, or -8, and shifted back -1.
    return int(readU29() << 3) >> 3; // Spreads the sign from bit 29.
}

QString Amf3Reader::readString()
{
    const quint32 header = readU29();
    const qsizetype lengthOrIndex = header >> 1;
    if (header & Amf3Flag::INLINE) {
        QString text = m_input.readText(lengthOrIndex);
        // The empty text never takes an index; the writer counts in the same way.
        if (lengthOrIndex > 0)
            m_strings.append(text);
        return text;
    }

    if (lengthOrIndex >= m_strings.size())
        throw AmfError("An AMF reference points to no text");
    const QString &text = m_strings.at(lengthOrIndex);
    // A reference of a few bytes yields the whole text again, so its size is counted each time.
    m_input.expand({.size = text.size()});
    return text;
}

Value Amf3Reader::readComposite(Amf3Marker marker, quint32 header)
{
    // Counts bytes for XML and byte arrays and elements for arrays and vectors. A date has no use
    // for it, and an object needs the full header for its further flags.
    const qsizetype length = header >> 1;
    switch (marker) {
    case Amf3Marker::XmlDocument:
    case Amf3Marker::Xml:
        return m_input.readText(length);
    case Amf3Marker::Date:
        return m_input.readDate();
    case Amf3Marker::ByteArray:
        return m_input.readBytes(length).toByteArray();
    case Amf3Marker::Array:
        return readArray(length);
    case Amf3Marker::Object:
        return readObject(header);
    default:
        return readVector(marker, length);
    }
}

/// An array with named members becomes a record, in which the elements stand under their indexes.
Value Amf3Reader::readArray(qsizetype count)
{
    QList<Record::Entry> named;
    // The named members come before the elements in the bytes. A member "a" and two elements give
    // the keys "a", "0", "1".
    readNamedValues(named);

    m_input.expectElements(count);
    ValueList elements;
    for (qsizetype i = 0; i < count; ++i)
        elements.append(read());
    if (named.isEmpty())
        return elements;

    for (qsizetype i = 0; i < count; ++i)
        named.append({QString::number(i), elements.at(i)});
    return Record(std::move(named));
}

Value Amf3Reader::readVector(Amf3Marker marker, qsizetype count)
{
    m_input.read<quint8>(); // Whether the length is fixed.
    // Read as a text so that it enters the string table, although the name is not kept.
    if (marker == Amf3Marker::ObjectVector)
        readString(); // The class of the elements.

    m_input.expectElements(count);
    ValueList elements;
    for (qsizetype i = 0; i < count; ++i) {
        if (marker == Amf3Marker::IntVector)
            elements.append(m_input.read<qint32>());
        else if (marker == Amf3Marker::UIntVector)
            elements.append(m_input.read<quint32>());
        else if (marker == Amf3Marker::DoubleVector)
            elements.append(m_input.read<double>());
        else
            elements.append(read());
    }
    return elements;
}

Value Amf3Reader::readObject(quint32 header)
{
    const Traits traits = readTraits(header);
    if (traits.isExternalizable) {
        if (!isWrapper(traits.className))
            throw AmfError("An AMF object has a format of its own");
        // The wrapper disappears from the result: what it wraps takes its place.
        return read();
    }

    m_input.expectElements(traits.sealedNames.size());
    QList<Record::Entry> entries;
    // Sealed values come without names, in the order that the traits list them.
    for (const QString &name : traits.sealedNames)
        entries.append({name, read()});
    if (traits.isDynamic)
        readNamedValues(entries);

    Record record(std::move(entries));
    record.setClassName(traits.className);
    return record;
}

Amf3Reader::Traits Amf3Reader::readTraits(quint32 header)
{
    // Bit 1 tells whether the shape follows here, bits 2 and 3 hold its two flags, and the count
    // of sealed names starts at bit 4. So 0x23 announces a new shape with two sealed names, and 5
    // refers to shape 1.
    if (!(header & Amf3Flag::INLINE_TRAITS)) {
        const qsizetype index = header >> 2;
        if (index >= m_traits.size())
            throw AmfError("An AMF reference points to no class");
        return m_traits.at(index);
    }

    Traits traits{.className = readString(),
                  .isDynamic = (header & Amf3Flag::DYNAMIC) != 0,
                  .isExternalizable = (header & Amf3Flag::EXTERNALIZABLE) != 0};
    for (quint32 count = traits.isExternalizable ? 0 : header >> 4; count > 0; --count)
        traits.sealedNames.append(readString());
    m_traits.append(traits);
    // Returned as a copy, because objects nested in the members may add to `m_traits` while the
    // caller still uses it.
    return traits;
}

void Amf3Reader::readNamedValues(QList<Record::Entry> &entries)
{
    for (QString name = readString(); !name.isEmpty(); name = readString())
        entries.append({std::move(name), read()});
}
