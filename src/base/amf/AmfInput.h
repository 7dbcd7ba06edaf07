#pragma once

#include "base/reflections/Value.h"

#include <QtEndian>

/// Untrusted bytes in network order, and the limits that hold while they are decoded. Breaking one throws `AmfError`.
///
/// A reference costs two bytes however much it stands for, so a few bytes can describe a tree that is too deep or too
/// large to walk. The limits therefore apply to the tree with all its references expanded.
class AmfInput
{
public:
    /// What a value amounts to with its references expanded.
    struct Extent
    {
        qint64 size = 0;
        int depth = 0;
    };

    /// Holds one level of nesting open, and measures what is read meanwhile.
    class Level
    {
        Q_DISABLE_COPY_MOVE(Level)

    public:
        explicit Level(AmfInput &input);
        ~Level();

        Extent extent() const;

    private:
        AmfInput &m_input;
        qint64 m_sizeBefore;
        int m_deepestBefore;
    };

    explicit AmfInput(QByteArrayView bytes);

    template <typename T>
    T read()
    {
        return qFromBigEndian<T>(readBytes(sizeof(T)).data());
    }

    QByteArrayView readBytes(qsizetype count);
    /// Never a null text.
    QString readText(qsizetype byteCount);
    QDateTime readDate();

    /// Refuses a count of elements for which too few bytes are left.
    void expectElements(qsizetype count) const;
    /// Counts a value that was reached through a reference.
    void expand(Extent extent);

private:
    QByteArrayView m_left;
    qint64 m_maxSize;
    qint64 m_size = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

/// The objects that later bytes may refer to by index.
class AmfObjectTable
{
public:
    explicit AmfObjectTable(AmfInput &input)
        : m_input(input)
    {
    }

    /// Gives the next index to the object that `readObject` reads.
    template <typename Read>
    Value define(Read readObject)
    {
        const AmfInput::Level level(m_input);
        const qsizetype index = m_objects.size();
        m_objects.append({nullptr, {}});
        Value object = readObject();
        m_objects[index] = {object, level.extent()};
        return object;
    }

    /// A reference to an object that is still being read would close a cycle, and gives null.
    Value resolve(qsizetype index);

private:
    struct Entry
    {
        Value object;
        AmfInput::Extent extent;
    };

    AmfInput &m_input;
    QList<Entry> m_objects;
};
