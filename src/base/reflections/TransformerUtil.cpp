#include "base/reflections/TransformerUtil.h"

#include "base/reflections/BaseVO.h"

void TransformerUtil::populateItem(BaseVO &item, const Value &raw)
{
    // An empty list is how some servers write an empty record.
    if (!raw.isRecord() && !(raw.isList() && raw.list().isEmpty()))
        throw MappingError("Error during parsing item. It is not a record.");
    for (const PropertyDescriptorVO &property : item.properties())
        property.populate(item, raw);
}
