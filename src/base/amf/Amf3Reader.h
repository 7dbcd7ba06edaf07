#pragma once

#include "base/amf/AmfInput.h"
#include "base/amf/AmfMarkers.h"

/// Reads AMF3 values that share one set of reference tables.
class Amf3Reader
{
public:
    explicit Amf3Reader(AmfInput &input);

    Value read();

private:
    /// The shape that objects of one class share.
    struct Traits
    {
        QString className;
        QStringList sealedNames;
        bool isDynamic = false;
        bool isExternalizable = false;
    };

    quint32 readU29();
    int readInteger();
    QString readString();
    Value readComposite(Amf3Marker marker, quint32 header);
    Value readArray(qsizetype count);
    Value readVector(Amf3Marker marker, qsizetype count);
    Value readObject(quint32 header);
    Traits readTraits(quint32 header);
    void readNamedValues(QList<Record::Entry> &entries);

    AmfInput &m_input;
    AmfObjectTable m_objects;
    QStringList m_strings;
    QList<Traits> m_traits;
};
