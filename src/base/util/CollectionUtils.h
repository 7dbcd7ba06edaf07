#pragma once

#include "base/reflections/Value.h"

#include <QHash>

#include <cmath>
#include <functional>

/// What Qt's containers and the standard algorithms lack. A field is a pointer to a member, or any projection.
namespace CollectionUtils {

/// The first item whose `field` equals `value`, or null.
template <typename T, typename Field, typename V>
const T *getItemByProperty(const QList<T> &items, Field field, const V &value)
{
    for (const T &item : items) {
        if (std::invoke(field, item) == value)
            return &item;
    }
    return nullptr;
}

template <typename T>
const T *getItemById(const QList<T> &items, double id)
{
    return getItemByProperty(items, &T::id, id);
}

/// What is not a number counts as 0.
template <typename T, typename Field>
double getCollectionSumByField(const QList<T> &items, Field field)
{
    double sum = 0;
    for (const T &item : items) {
        if (const double number = Value(std::invoke(field, item)).toNumber(); !std::isnan(number))
            sum += number;
    }
    return sum;
}

/// Turns the server's rows of `name` and `translated` into the string table. Line feeds become blanks.
QHash<QString, QString> convertTextDictionary(const Value &rows);

} // namespace CollectionUtils
