#pragma once

#include "base/reflections/Value.h"

#include <functional>

/// One column of the sortable grid.
struct MobileGridComponentColumn
{
    using CellFunction = std::function<QString(const Value &record, const QString &dataField)>;

    QString headerText;
    QString dataField;
    double actualWidth = 100;
    /// Computes the cell's text, by which the column then sorts. Without it the field's value is shown and sorted by.
    CellFunction labelFunction;
    /// Gives a picture key; a column that has it shows pictures in place of texts.
    CellFunction iconFunction;
    bool isNumeric = false; ///< Sort by the number that the label begins with.
    bool sortable = true;

    QString cellText(const Value &record) const;
    /// The positions of `records` in this column's order. Equal records keep the order that they have.
    QList<int> sortedOrder(const ValueList &records, bool descending) const;
};
