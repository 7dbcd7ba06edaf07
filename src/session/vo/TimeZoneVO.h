#pragma once

#include "base/reflections/BaseIdVO.h"

/// A time zone. Its id is the offset in whole hours, and its name begins with six characters that spell the offset.
struct TimeZoneVO : BaseIdVO
{
    TimeZoneVO() = default;
    TimeZoneVO(int offset, QString name);

    QString shortName() const;
    /// The rest of the name, or all of one that is too short to split.
    QString title() const;
    /// The whole name.
    QString toString() const override { return m_name; }

private:
    QString m_name;
};
