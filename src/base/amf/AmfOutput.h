/*
 * Appends numbers, enum markers and raw bytes to one growing buffer, swapping numbers to
 * big-endian on the way.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <array>

/// Collects bytes in network order.
class AmfOutput
{
public:
    template <typename T>
    void write(T value)
    {
        std::array<char, sizeof(T)> bigEndian{};
        qToBigEndian(value, bigEndian.data());
        m_bytes.append(bigEndian.data(), qsizetype(bigEndian.size()));
    }

    template <typename T>
    requires std::is_enum_v<T>
    void write(T marker) { write(qToUnderlying(marker)); }

    void writeBytes(QByteArrayView bytes) { m_bytes.append(bytes); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
