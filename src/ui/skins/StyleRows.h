#pragma once

#include <QString>
#include <QStringTokenizer>

#include <algorithm>
#include <vector>

/// The rows of a style table that a blank-separated list of names selects, in the list's order.
/// A name without a row is a slip of the pen, so it is warned about.
template <typename Row, std::size_t Count>
std::vector<const Row *> styleRows(const Row (&table)[Count], const QString &styleNames)
{
    std::vector<const Row *> rows;
    for (const QStringView name : qTokenize(styleNames, u' ', Qt::SkipEmptyParts)) {
        const Row *row =
            std::ranges::find_if(table, [name](const Row &r) { return QLatin1StringView(r.name) == name; });
        if (row != std::end(table))
            rows.push_back(row);
        else
            qWarning("No style is named \"%ls\"", qUtf16Printable(name.toString()));
    }
    return rows;
}
