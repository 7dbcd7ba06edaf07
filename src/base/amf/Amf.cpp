/*
 * Turns values and remoting envelopes into bytes and back. Single values are plain AMF3, while an
 * envelope is an AMF0 frame of headers and messages whose bodies switch to AMF3 by a marker. Each
 * body gets a writer or reader of its own, so the reference tables start empty with every body on
 * both sides.
 */
#include "base/amf/Amf.h"

#include "base/amf/Amf0Reader.h"
#include "base/amf/Amf3Reader.h"
#include "base/amf/Amf3Writer.h"
#include "base/amf/AmfMarkers.h"

namespace {

constexpr quint16 AMF3_VERSION = 3;

void writeName(AmfOutput &output, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    output.write(quint16(utf8.size()));
    output.writeBytes(utf8);
}

// The length stands before the body, so the body has to be complete in a buffer of its own first.
void writeLengthAndBody(AmfOutput &output, const AmfOutput &body)
{
    output.write(quint32(body.bytes().size()));
    output.writeBytes(body.bytes());
}

/// The envelope itself is AMF0; a marker switches each value to AMF3.
AmfOutput valueBody(const Value &value)
{
    AmfOutput body;
    body.write(Amf0Marker::Amf3);
    Amf3Writer(body).write(value);
    return body;
}

/// Servers expect the arguments of a call in an AMF0 array.
AmfOutput argumentsBody(const ValueList &arguments)
{
    AmfOutput body;
    body.write(Amf0Marker::StrictArray);
    body.write(quint32(arguments.size()));
    // One writer serves all arguments, so a text repeated in a later argument becomes a reference
    // to the first. For the arguments "a" and "a", the second is written as index 0. The reader
    // matches this by keeping one AMF3 reader for the whole body.
    Amf3Writer writer(body);
    for (const Value &argument : arguments) {
        body.write(Amf0Marker::Amf3);
        writer.write(argument);
    }
    return body;
}

// An answer may have a list as its body too, so the target decides: "/1/onResult" is an answer,
// and its list is written as one AMF3 value, not as arguments.
bool isCall(const Amf::Message &message)
{
    return message.body.isList() && !message.target.endsWith(Amf::RESULT_SUFFIX)
           && !message.target.endsWith(Amf::FAULT_SUFFIX);
}

QString readName(AmfInput &input)
{
    return input.readText(input.read<quint16>());
}

/// Peers may give the length as 0 or -1, so it is of no use. References never reach from one body into another.
Value readLengthAndBody(AmfInput &input)
{
    // Read all the same, to move the input on to the body.
    input.read<quint32>();
    return Amf0Reader(input).read();
}

} // namespace

QByteArray Amf::encodeValue(const Value &value)
{
    AmfOutput output;
    // Has no AMF0 marker in front, unlike a body in an envelope, so the bytes only suit
    // `decodeValue`.
    Amf3Writer(output).write(value);
    return output.bytes();
}

Value Amf::decodeValue(QByteArrayView bytes)
{
    AmfInput input(bytes);
    return Amf3Reader(input).read();
}

QByteArray Amf::encodeEnvelope(const Envelope &envelope)
{
    AmfOutput output;
    output.write(AMF3_VERSION);

    output.write(quint16(envelope.headers.size()));
    for (const Header &header : envelope.headers) {
        writeName(output, header.name);
        output.write(quint8(header.mustUnderstand));
        writeLengthAndBody(output, valueBody(header.value));
    }

    output.write(quint16(envelope.messages.size()));
    for (const Message &message : envelope.messages) {
        writeName(output, message.target);
        writeName(output, message.response);
        writeLengthAndBody(output, isCall(message) ? argumentsBody(message.body.list()) : valueBody(message.body));
    }
    return output.bytes();
}

Amf::Envelope Amf::decodeEnvelope(QByteArrayView bytes)
{
    AmfInput input(bytes);
    // Accepts versions 0 to 3, since an envelope may hold plain AMF0 as well.
    if (input.read<quint16>() > AMF3_VERSION)
        throw AmfError("Not an AMF envelope");

    Envelope envelope;
    for (auto count = input.read<quint16>(); count > 0; --count) {
        Header header;
        header.name = readName(input);
        header.mustUnderstand = input.read<quint8>() != 0;
        header.value = readLengthAndBody(input);
        envelope.headers.append(std::move(header));
    }
    for (auto count = input.read<quint16>(); count > 0; --count) {
        Message message;
        message.target = readName(input);
        message.response = readName(input);
        message.body = readLengthAndBody(input);
        envelope.messages.append(std::move(message));
    }
    return envelope;
}
