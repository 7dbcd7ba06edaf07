#pragma once

#include "base/reflections/TransformerUtil.h"

#include <functional>

/// One row of a value object's table: how a member is found in a raw record, and how it is written back.
///
///     const Properties &CoachVO::properties() const
///     {
///         static const Properties table = BaseIdVO::properties() + Properties{
///             {"userName", &CoachVO::userName},
///             Property("isActive", &CoachVO::isActive).remoteName("active"),
///             {"startTime", &CoachVO::startTime, [](const Value &raw) { return raw["start"].toDate(); }},
///         };
///         return table;
///     }
class PropertyDescriptorVO
{
public:
    template <typename Class, typename T>
    PropertyDescriptorVO(const char *name, T Class::*member)
        : m_name(name)
        , m_keys(keysFor(m_name, m_name))
        , m_isRealNumber(std::same_as<T, double>)
        , m_write([member](BaseVO &item, const Value &raw) {
            static_cast<Class &>(item).*member = TransformerUtil::convert<T>(raw);
        })
        , m_read([member](const BaseVO &item) {
            return TransformerUtil::toValue(static_cast<const Class &>(item).*member);
        })
    {
    }

    /// A member that `initializer` computes from the whole raw record. It may be of any type, and is not written back.
    template <typename Class, typename T, std::invocable<const Value &> Initializer>
    PropertyDescriptorVO(const char *name, T Class::*member, Initializer initializer)
        : m_name(name)
        , m_write([member, initializer](BaseVO &item, const Value &raw) {
            static_cast<Class &>(item).*member = initializer(raw);
        })
    {
    }

    /// The key to look for first.
    PropertyDescriptorVO remoteName(const char *key) &&;
    /// Stands in for a missing key, and for a value that is NaN (a real number) or falsy (any other type).
    PropertyDescriptorVO defaultValue(Value value) &&;
    /// A text holds JSON, which is parsed first.
    PropertyDescriptorVO serialized() &&;

    const QString &name() const { return m_name; }
    void populate(BaseVO &item, const Value &rawRecord) const;
    /// Undefined for a computed member.
    Value read(const BaseVO &item) const;

private:
    static QStringList keysFor(const QString &name, const QString &remoteName);

    const Value *findIn(const Record &record) const;
    bool needsDefault(const Value &value) const;

    QString m_name;
    QStringList m_keys; ///< In order of preference; empty for a computed member.
    Value m_defaultValue;
    bool m_isRealNumber = false;
    bool m_isSerialized = false;
    std::function<void(BaseVO &, const Value &)> m_write;
    std::function<Value(const BaseVO &)> m_read;
};

using Property = PropertyDescriptorVO;
using Properties = QList<PropertyDescriptorVO>;
