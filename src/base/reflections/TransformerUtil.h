#pragma once

#include "base/reflections/Value.h"

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>

struct BaseVO;

/// Raw data that cannot become the record that was asked for. The text never holds the data itself.
class MappingError : public std::runtime_error
{
public:
    explicit MappingError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/// Converts between raw values and the types that a value object's properties may have: `bool`, `int`, `uint`,
/// `double`, `QString`, `QDateTime`, `QByteArray`, `Value`, a value object, and a `QList`, `std::optional` or
/// `std::shared_ptr` of these.
///
/// A family of classes is held by `std::shared_ptr`. Its base chooses the class of each record in
/// `static std::shared_ptr<Base> getItemType(const Value &raw)`, which gives an empty object of that class.
namespace TransformerUtil {

/// Fills the properties for which `raw` has keys. Throws `MappingError`.
void populateItem(BaseVO &item, const Value &raw);

template <typename T>
inline constexpr bool IS_LIST = false;
template <typename T>
inline constexpr bool IS_LIST<QList<T>> = true;

template <typename T>
inline constexpr bool IS_OPTIONAL = false;
template <typename T>
inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <typename T>
inline constexpr bool IS_POINTER = false;
template <typename T>
inline constexpr bool IS_POINTER<std::shared_ptr<T>> = true;

template <typename T>
T convert(const Value &raw);

template <typename T>
std::shared_ptr<T> createItem(const Value &raw)
{
    std::shared_ptr<T> item;
    if constexpr (requires { item = T::getItemType(raw); })
        item = T::getItemType(raw);
    else
        item = std::make_shared<T>();
    populateItem(*item, raw);
    return item;
}

/// Null elements are left out, except from a list of raw values.
template <typename T>
QList<T> createList(const Value &raw)
{
    const ValueList elements = raw.elements();
    if constexpr (std::same_as<T, Value>) {
        return elements;
    } else {
        QList<T> list;
        list.reserve(elements.size());
        for (const Value &element : elements) {
            if (!element.isNull())
                list.append(convert<T>(element));
        }
        return list;
    }
}

/// Null gives a `T` that is empty, zero or none.
template <typename T>
T convert(const Value &raw)
{
    if constexpr (std::same_as<T, Value>) {
        return raw;
    } else if constexpr (std::same_as<T, bool>) {
        return raw.toBool();
    } else if constexpr (std::same_as<T, int>) {
        return raw.toInt();
    } else if constexpr (std::same_as<T, uint>) {
        return raw.toUInt();
    } else if constexpr (std::same_as<T, double>) {
        return raw.isNull() ? 0 : raw.toNumber();
    } else if constexpr (std::same_as<T, QString>) {
        return raw.toString();
    } else if constexpr (std::same_as<T, QDateTime>) {
        return raw.toDate();
    } else if constexpr (std::same_as<T, QByteArray>) {
        return raw.bytes();
    } else if constexpr (IS_LIST<T>) {
        return createList<typename T::value_type>(raw);
    } else if constexpr (IS_OPTIONAL<T>) {
        return raw.isNull() ? T() : T(convert<typename T::value_type>(raw));
    } else if constexpr (IS_POINTER<T>) {
        return raw.isNull() ? T() : createItem<typename T::element_type>(raw);
    } else {
        T item;
        if (!raw.isNull())
            populateItem(item, raw);
        return item;
    }
}

template <typename T>
Value toValue(const T &property)
{
    if constexpr (IS_LIST<T>) {
        ValueList list;
        for (const auto &element : property)
            list.append(toValue(element));
        return list;
    } else if constexpr (IS_OPTIONAL<T> || IS_POINTER<T>) {
        return property ? toValue(*property) : Value(nullptr);
    } else if constexpr (std::derived_from<T, BaseVO>) {
        return property.toRecord();
    } else {
        return property;
    }
}

} // namespace TransformerUtil
