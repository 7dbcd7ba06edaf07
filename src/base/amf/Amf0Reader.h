#pragma once

#include "base/amf/Amf3Reader.h"

/// Reads the value of one header or message: AMF0, which may switch to AMF3 at any point.
class Amf0Reader
{
public:
    explicit Amf0Reader(AmfInput &input);

    Value read();

private:
    QString readShortString();
    QList<Record::Entry> readMembers();
    Value readObject(const QString &className);
    Value readEcmaArray();
    Value readStrictArray();

    AmfInput &m_input;
    AmfObjectTable m_objects;
    Amf3Reader m_amf3;
};
