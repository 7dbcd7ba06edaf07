#pragma once

#include "base/reflections/PropertyDescriptorVO.h"

/// Base of every record that is built from server or stored data.
///
/// A value object is a plain struct, and its copy constructor is its clone. A member that its table does not list is
/// transient: copies keep it, and raw data never reaches it. Conversions throw `MappingError`.
struct BaseVO
{
    virtual ~BaseVO() = default;

    /// None for null.
    template <typename T>
    static std::optional<T> create(const Value &raw)
    {
        return TransformerUtil::convert<std::optional<T>>(raw);
    }

    /// An object of the class that `T::getItemType` chooses, or of `T` if there is no such function; none for null.
    template <typename T>
    static std::shared_ptr<T> createShared(const Value &raw)
    {
        return TransformerUtil::convert<std::shared_ptr<T>>(raw);
    }

    /// Empty for null; null rows are left out. `T` may be a `std::shared_ptr`.
    template <typename T>
    static QList<T> createArray(const Value &raw)
    {
        return TransformerUtil::createList<T>(raw);
    }

    /// The class's table; see `PropertyDescriptorVO`.
    virtual const Properties &properties() const;
    /// What a log may show of the record: nothing, unless a class says otherwise.
    virtual QString toString() const;

    /// Fills the properties for which `source` has keys and leaves the others as they are.
    void copyProperties(const Value &source);
    /// The properties under their own names.
    Record toRecord() const;

protected:
    BaseVO() = default;
    BaseVO(const BaseVO &) = default;
    BaseVO &operator=(const BaseVO &) = default;
};
