/*
 * Supplies a column's cell texts and sorts records by keys derived from the same label or field,
 * returning an order of indexes instead of moving records.
 */
#include "ui/widgets/grid/MobileGridComponentColumn.h"

#include "base/reflections/Ecma.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// What is missing or not a number sorts below all numbers, and numbers below all texts.
using SortKey = std::variant<std::monostate, double, QString>;

SortKey numberKey(double number)
{
    // NaN compares false with everything, which would break the ordering that the sort relies on,
    // so it becomes the empty key.
    return std::isnan(number) ? SortKey() : SortKey(number);
}

SortKey sortKey(const MobileGridComponentColumn &column, const Value &record)
{
    if (column.labelFunction) {
        const QString label = column.cellText(record);
        if (!column.isNumeric)
            return label.toCaseFolded();
        // An empty label counts as 0, "12 pcs" as 12, and a label that does not begin with a
        // number gets the empty key.
        return numberKey(label.isEmpty() ? 0 : Ecma::parseFloat(label));
    }

    const Value &value = record[column.dataField];
    if (value.isNull())
        return {};
    return value.isString() ? value.toString().toCaseFolded() : numberKey(value.toNumber());
}

} // namespace

QString MobileGridComponentColumn::cellText(const Value &record) const
{
    if (labelFunction)
        return labelFunction(record, dataField);
    // A record may itself be a text, which is then the cell.
    const Value &value = record.isString() ? record : record[dataField];
    return value.isNumber() && std::isnan(value.toNumber()) ? QString() : value.toString();
}

QList<int> MobileGridComponentColumn::sortedOrder(const ValueList &records, bool descending) const
{
    std::vector<SortKey> keys;
    keys.reserve(records.size());
    for (const Value &record : records)
        keys.push_back(sortKey(*this, record));

    QList<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return descending ? keys[b] < keys[a] : keys[a] < keys[b]; });
    return order;
}
