#pragma once

#include "base/reflections/Value.h"

#include <stdexcept>

/// Bytes that are not AMF, or that exceed the decoder's limits.
class AmfError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The Action Message Format: single values for files, and the remoting envelope for calls.
/// Values are written as AMF3; an envelope may also hold AMF0. Decoding throws `AmfError`.
namespace Amf {

inline constexpr QLatin1StringView CONTENT_TYPE{"application/x-amf"};
inline constexpr QLatin1StringView RESULT_SUFFIX{"/onResult"};
inline constexpr QLatin1StringView FAULT_SUFFIX{"/onStatus"};

struct Header
{
    QString name;
    bool mustUnderstand = false;
    Value value;
};

/// A call names its method as `target`, an id such as "/1" as `response`, and has its arguments as a list.
/// An answer's `target` is that id followed by `RESULT_SUFFIX` or `FAULT_SUFFIX`.
struct Message
{
    QString target;
    QString response;
    Value body;
};

struct Envelope
{
    QList<Header> headers;
    QList<Message> messages;
};

QByteArray encodeValue(const Value &value);
Value decodeValue(QByteArrayView bytes);

QByteArray encodeEnvelope(const Envelope &envelope);
Envelope decodeEnvelope(QByteArrayView bytes);

} // namespace Amf
