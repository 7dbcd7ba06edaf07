#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

/// A record with a numeric key.
struct BaseIdVO : BaseVO
{
    double id = Ecma::NaN;

    /// By id alone, across classes. A record without an id equals nothing.
    bool equals(const BaseIdVO &other) const { return id == other.id; }

    const Properties &properties() const override;
    QString toString() const override;
};
