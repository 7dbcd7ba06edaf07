#pragma once

#include "base/reflections/Value.h"

/// One named constant of a closed set, such as an edition or a login result.
struct EnumVO
{
    QString name;
    QString display; ///< A string-table key, or a ready text.
    Value data;

    QString toString() const { return display; }

    /// By name alone: a constant keeps its identity in every language.
    bool equals(const EnumVO &other) const { return name == other.name; }
    bool operator==(const EnumVO &other) const { return equals(other); }
};
