/*
 * Gives a record's `id` to the mapping and to its log text.
 */
#include "base/reflections/BaseIdVO.h"

const Properties &BaseIdVO::properties() const
{
    static const Properties table{{"id", &BaseIdVO::id}};
    return table;
}

QString BaseIdVO::toString() const
{
    return " id:" + Ecma::toString(id);
}
