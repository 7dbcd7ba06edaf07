/*
 * Decodes big-endian values from a shrinking view of bytes while charging them against a size and
 * a depth budget. Each open Level raises the current depth and measures what is read below it.
 * AmfObjectTable stores that extent with the finished object, and resolve charges it again for
 * every reference, so repeated references use up the budget as inline copies would.
 */
#include "base/amf/AmfInput.h"

#include "base/amf/Amf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int MAX_DEPTH = 128;
/// The expanded tree may be this many times the size of its bytes, beyond a size that is harmless in any case.
constexpr qint64 MAX_GROWTH = 64;
constexpr qint64 HARMLESS_SIZE = 1 << 20;
constexpr double MAX_DATE_MS = 8.64e15;

} // namespace

AmfInput::Level::Level(AmfInput &input)
    : m_input(input)
    , m_sizeBefore(input.m_size)
    , m_deepestBefore(input.m_deepest)
{
    input.expand({.size = 1, .depth = 1});
    // Restarts the deepest mark at this level, so that extent sees only this subtree; the
    // destructor merges the earlier mark back.
    input.m_deepest = ++input.m_depth;
}

AmfInput::Level::~Level()
{
    --m_input.m_depth;
    m_input.m_deepest = std::max(m_input.m_deepest, m_deepestBefore);
}

AmfInput::Extent AmfInput::Level::extent() const
{
    // A level at depth 3 whose content reached depth 5 has depth 5 - 3 + 1 = 3, itself included.
    return {.size = m_input.m_size - m_sizeBefore, .depth = m_input.m_deepest - m_input.m_depth + 1};
}

AmfInput::AmfInput(QByteArrayView bytes)
    : m_left(bytes)
    , m_maxSize(HARMLESS_SIZE + MAX_GROWTH * bytes.size())
{
}

QByteArrayView AmfInput::readBytes(qsizetype count)
{
    expectElements(count);
    m_size += count;
    return std::exchange(m_left, m_left.sliced(count)).first(count);
}

QString AmfInput::readText(qsizetype byteCount)
{
    return byteCount == 0 ? QString("") : QString::fromUtf8(readBytes(byteCount));
}

QDateTime AmfInput::readDate()
{
    const auto milliseconds = read<double>();
    // NaN fails this comparison too, so it gives an invalid date and never reaches the integer
    // cast.
    return std::abs(milliseconds) <= MAX_DATE_MS ? QDateTime::fromMSecsSinceEpoch(qint64(milliseconds)) : QDateTime();
}

void AmfInput::expectElements(qsizetype count) const
{
    if (count > m_left.size())
        throw AmfError("The AMF data ends too early");
}

void AmfInput::expand(Extent extent)
{
    m_size += extent.size;
    m_deepest = std::max(m_deepest, m_depth + extent.depth);
    if (m_deepest > MAX_DEPTH)
        throw AmfError("The AMF data is nested too deeply");
    if (m_size > m_maxSize)
        throw AmfError("The AMF data grows too large through references");
}

Value AmfObjectTable::resolve(qsizetype index)
{
    if (index >= m_objects.size())
        throw AmfError("An AMF reference points to no object");
    const Entry &entry = m_objects.at(index);
    // Charged before the object is handed out; an entry still being read has an empty extent and a
    // null object.
    m_input.expand(entry.extent);
    return entry.object;
}
