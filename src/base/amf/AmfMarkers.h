#pragma once

#include <QtGlobal>

/// The byte that opens each AMF0 value.
enum class Amf0Marker : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    Amf3 = 0x11,
};

/// The byte that opens each AMF3 value.
enum class Amf3Marker : quint8 {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    IntVector = 0x0D,
    UIntVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10,
};

/// The low bits of the 29-bit header of an AMF3 text or object. The bits above them are a length or an index.
namespace Amf3Flag {

inline constexpr quint32 INLINE = 0b0001; ///< Else a reference.
inline constexpr quint32 INLINE_TRAITS = 0b0010;
inline constexpr quint32 EXTERNALIZABLE = 0b0100;
inline constexpr quint32 DYNAMIC = 0b1000;

} // namespace Amf3Flag
