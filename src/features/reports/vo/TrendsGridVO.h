#pragma once

#include "base/reflections/BaseIdVO.h"
#include "session/vo/ViewVO.h"
#include "ui/widgets/grid/MobileGridComponentColumn.h"

#include <optional>

/// One column of a report grid as the server describes it.
struct TrendHeaderVO : BaseVO
{
    /// The string key of its title; also marks the id and name columns.
    QString strcode;
    /// How a cell reads: "{0}" stands for the cell's first value, "{1}" for its second, and so on.
    QString stringFormat;
    bool isHidden = false;
    /// Whole numbers too show a decimal, in a column where others have one.
    bool inFractions = false;

    // Worked out on arrival.
    bool isNumeric = false;
    bool isBoolean = false;

    const Properties &properties() const override;
};

/// One cell: raw values that its column's format turns into a text.
struct TrendItemVO : BaseVO
{
    uint color = 0; ///< Sent by the server; nothing draws it.
    QStringList values;

    // Taken from the cell's column on arrival.
    QString stringFormat;
    bool isHidden = false;
    /// Whole numbers too show a decimal, in a column where others have one.
    bool inFractions = false;

    QString firstValue() const { return values.value(0); }
    /// The text that every reader of the cell shows, sorts by and compares.
    QString display() const;

    const Properties &properties() const override;
};

/// A node of the reports tree, or a training, as one row of a grid shows it.
struct TrendRowVO : BaseIdVO
{
    QString name;
    bool isTraining = false;
    /// The row's cells under "c0", "c1" and so on, by their position in the header, hidden columns included.
    QList<TrendItemVO> items;

    /// What the crumbs show: the name, or else the id.
    QString toString() const override;
    /// The cells' texts under the fields of the grid's columns.
    Record toGridRecord() const;
};

/// A grid of the reports: columns and rows of cells. A screen page keeps one for its life, resets it before each
/// request and fills it with `copy`.
class TrendsGridVO : public ViewVO
{
    Q_OBJECT

public:
    static constexpr QLatin1StringView ROLE_ID_COLUMN_NAME{"TrendsRoleId"};
    static const QStringList &NAME_COLUMNS();
    /// How many columns the grid shows at most.
    static constexpr int MAX_VISIBLE_COLUMNS = 16;

    explicit TrendsGridVO(QObject *parent = nullptr);

    const QList<TrendHeaderVO> &header() const { return m_header; }
    void setHeader(QList<TrendHeaderVO> header);
    const QList<QList<TrendItemVO>> &data() const { return m_data; }
    void setData(QList<QList<TrendItemVO>> rows);

    bool isTraining() const { return m_isTraining; }
    void setIsTraining(bool isTraining) { m_isTraining = isTraining; }
    bool hasRows() const { return !m_data.isEmpty(); }

    /// New records, one for each row.
    QList<TrendRowVO> getData() const;
    /// New grid columns, one for each visible column.
    QList<MobileGridComponentColumn> headers() const;

    /// Takes the other grid's columns and rows, and is then complete.
    void copy(const TrendsGridVO &other);
    void reset() override;
    /// Finds the id and name columns and hands each cell its column's format, once after the kit has filled the grid.
    void prepare();

    const Properties &properties() const override;

protected:
    /// A detail grid leaves its columns untyped.
    bool m_typesColumns = true;

private:
    void readHeader();
    void apply();
    void typeColumns();

    QList<TrendHeaderVO> m_header;
    QList<QList<TrendItemVO>> m_data;
    int m_visibleColumns = 0;
    int m_idColumn = -1;
    int m_nameColumn = -1;
    bool m_isTraining = false;
    bool m_armed = true;
};

/// The report of one training: one row, read as pairs of title and value.
class ReportDetailsGridVO : public TrendsGridVO
{
    Q_OBJECT

public:
    struct Pair
    {
        QString key;
        QString value;
    };

    explicit ReportDetailsGridVO(QObject *parent = nullptr);

    /// One pair for each visible column, from the first row; nothing without a row.
    QList<Pair> getPairs() const;
};

namespace TrendCells {

/// The number that a text begins with, after white space: sign, digits, point and exponent. The rest is ignored.
std::optional<double> leadingNumber(QStringView text);
/// The integer that a text begins with, else 0.
int leadingInteger(QStringView text);

} // namespace TrendCells
