#pragma once

#include "base/amf/AmfOutput.h"
#include "base/reflections/Value.h"

#include <QHash>

/// Writes AMF3 values that share one set of reference tables. Texts and traits are written once and then referred to.
class Amf3Writer
{
public:
    explicit Amf3Writer(AmfOutput &output);

    void write(const Value &value);

private:
    void writeU29(quint32 value);
    void writeInlineHeader(qsizetype length);
    void writeNumber(double number);
    void writeString(const QString &text);
    void writeList(const ValueList &list);
    void writeRecord(const Record &record);

    AmfOutput &m_output;
    QHash<QString, quint32> m_strings;
    QHash<QString, quint32> m_traits; ///< By class name: every record is written as a dynamic object.
};
