/*
 * Walks the table from the virtual `properties` to fill a record or to write it back, so a
 * subclass need only supply its table.
 */
#include "base/reflections/BaseVO.h"

const Properties &BaseVO::properties() const
{
    static const Properties table;
    return table;
}

QString BaseVO::toString() const
{
    return {};
}

void BaseVO::copyProperties(const Value &source)
{
    if (!source.isNull())
        TransformerUtil::populateItem(*this, source);
}

Record BaseVO::toRecord() const
{
    Record record;
    for (const PropertyDescriptorVO &property : properties()) {
        // Computed members read as undefined and are skipped.
        if (Value value = property.read(*this); !value.isUndefined())
            record.set(property.name(), std::move(value));
    }
    return record;
}
