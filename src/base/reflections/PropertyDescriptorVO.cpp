/*
 * Moves one member between a raw record and its object. `populate` looks the value up, parses it
 * if it is serialized JSON, swaps in the default where needed, and hands it to the typed writer
 * that the constructor made. `read` goes the other way.
 */
#include "base/reflections/PropertyDescriptorVO.h"

#include "base/reflections/Json.h"

#include <cmath>

PropertyDescriptorVO PropertyDescriptorVO::remoteName(const char *key) &&
{
    m_keys = keysFor(m_name, key);
    return std::move(*this);
}

PropertyDescriptorVO PropertyDescriptorVO::defaultValue(Value value) &&
{
    m_defaultValue = std::move(value);
    return std::move(*this);
}

PropertyDescriptorVO PropertyDescriptorVO::serialized() &&
{
    m_isSerialized = true;
    return std::move(*this);
}

void PropertyDescriptorVO::populate(BaseVO &item, const Value &rawRecord) const
{
    // No keys means a computed member, whose initializer takes the whole record.
    if (m_keys.isEmpty()) {
        m_write(item, rawRecord);
        return;
    }

    const Value *value = findIn(rawRecord.record());
    // Declared out here because `value` may point into it until the write.
    std::optional<Value> parsed;
    if (value && m_isSerialized && value->isString()) {
        parsed = Json::parse(value->toString().toUtf8());
        if (!parsed)
            throw MappingError(QString("Error during parsing item. \"%1\" is not JSON.").arg(m_name));
        value = &*parsed;
    }

    if (!m_defaultValue.isUndefined() && (!value || needsDefault(*value)))
        value = &m_defaultValue;
    // With neither a key nor a default, the member keeps what it had.
    if (value)
        m_write(item, *value);
}

Value PropertyDescriptorVO::read(const BaseVO &item) const
{
    return m_read ? m_read(item) : Value();
}

QStringList PropertyDescriptorVO::keysFor(const QString &name, const QString &remoteName)
{
    // `isActive` with the remote name `active` gives `active`, `isActive`, `IsActive`.
    QStringList keys{remoteName, remoteName.toLower(), name, name.left(1).toUpper() + name.mid(1)};
    keys.removeDuplicates();
    return keys;
}

const Value *PropertyDescriptorVO::findIn(const Record &record) const
{
    for (const QString &key : m_keys) {
        if (const Value *value = record.find(key))
            return value;
    }
    return nullptr;
}

bool PropertyDescriptorVO::needsDefault(const Value &value) const
{
    // Null converts to 0, so a `double` takes that 0, while an `int` takes the default for null
    // and 0 alike.
    return m_isRealNumber ? std::isnan(TransformerUtil::convert<double>(value)) : !value.toBool();
}
