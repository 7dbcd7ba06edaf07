/*
 * Turns the raw cells of a report into grid records and columns. Header and rows may arrive in
 * either order; prepare runs after each and finishes its work once both are there, handing every
 * cell its column's format and working out the kind of each column. Then getData makes the rows
 * and headers the visible columns, and the two meet through field names built from the position in
 * the full header. m_armed lets this work happen once for each filling, until copy or reset arms
 * it again.
 */
#include "features/reports/vo/TrendsGridVO.h"

#include "session/model/MainModel.h"
#include "ui/pictures/AssetConsts.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// The widths of the columns in design pixels, for eight and for seven visible columns. Both fill the reports' 835.
constexpr std::array EIGHT_COLUMNS{205, 110, 80, 80, 110, 110, 70, 70};
constexpr std::array SEVEN_COLUMNS{205, 110, 80, 80, 110, 110, 140};
constexpr int OTHER_WIDTH = 70;

// The position counts visible columns only. Any number of columns other than seven or eight gets
// the same width throughout.
int widthOf(int visibleColumns, int position)
{
    if (visibleColumns == int(EIGHT_COLUMNS.size()))
        return EIGHT_COLUMNS.at(position);
    if (visibleColumns == int(SEVEN_COLUMNS.size()))
        return SEVEN_COLUMNS.at(position);
    return OTHER_WIDTH;
}

// Records and columns must both take their names from here, or the grid finds no text for a
// column.
QString field(qsizetype position)
{
    return u'c' + QString::number(position);
}

bool isFraction(const QString &value)
{
    const std::optional<double> number = TrendCells::leadingNumber(value);
    // "21.3" is a fraction, while "22" and "22.0" are not.
    return number && std::isfinite(*number) && std::trunc(*number) != *number;
}

/// A fraction shows one decimal, rounded half away from zero, and so does a whole number among fractions; anything
/// else stays as it is.
QString rounded(const QString &value, bool inFractions)
{
    const std::optional<double> number = TrendCells::leadingNumber(value);
    // An exponent too large for a double gives infinity, which cannot be rounded, so such a text
    // stays as it came.
    if (!number || !std::isfinite(*number) || (!inFractions && !isFraction(value)))
        return value;
    // 21.25 becomes 212.5, then 213, and reads 21.3. Adding 0.0 turns a negative zero into a plain
    // one, so -0.04 reads 0.0 without a sign.
    return QString::number(std::round(*number * 10) / 10 + 0.0, 'f', 1);
}

} // namespace

std::optional<double> TrendCells::leadingNumber(QStringView text)
{
    // The pattern is tied to the start only: "12.5%" gives 12.5 and "1e3x" gives 1000, while "abc"
    // gives nothing.
    static const QRegularExpression number(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(0).trimmed().toDouble();
}

int TrendCells::leadingInteger(QStringView text)
{
    static const QRegularExpression integer(R"(^\s*[+-]?\d+)");
    const QRegularExpressionMatch match = integer.match(text);
    bool isInRange = false;
    // "12.9" gives 12. A number beyond the range of int, such as 3000000000, gives 0, just as a
    // text without a number does.
    const int value = match.hasMatch() ? match.captured(0).trimmed().toInt(&isInRange) : 0;
    return isInRange ? value : 0;
}

const Properties &TrendHeaderVO::properties() const
{
    // The remote names are the keys under which the server sends these fields. The column's kind
    // is missing here because typeColumns works it out.
    static const Properties table{
        {"strcode", &TrendHeaderVO::strcode},
        Property("stringFormat", &TrendHeaderVO::stringFormat).remoteName("stringutilformat"),
        Property("isHidden", &TrendHeaderVO::isHidden).remoteName("hidden"),
    };
    return table;
}

QString TrendItemVO::display() const
{
    if (isHidden)
        return {};
    if (values.isEmpty())
        return QStringLiteral("-");
    // With the format "{0} / {1}" and the values 21.25 and 8 in a column of fractions, the text
    // reads "21.3 / 8.0". A placeholder without a value stays in the text.
    QString text = stringFormat;
    for (qsizetype i = 0; i < values.size(); ++i)
        text.replace(u'{' + QString::number(i) + u'}', rounded(values.at(i), inFractions));
    return text;
}

const Properties &TrendItemVO::properties() const
{
    static const Properties table{
        {"color", &TrendItemVO::color},
        {"values", &TrendItemVO::values},
    };
    return table;
}

QString TrendRowVO::toString() const
{
    return name.isEmpty() ? QString::number(int(id)) : name;
}

Record TrendRowVO::toGridRecord() const
{
    Record record;
    // Hidden cells go in too, with an empty text, so that the numbering stays that of the full
    // header.
    for (qsizetype i = 0; i < items.size(); ++i)
        record.set(field(i), items.at(i).display());
    return record;
}

const QStringList &TrendsGridVO::NAME_COLUMNS()
{
    static const QStringList names{"TrendsAccountColHeadAccount", "TrendsCoachColHeadAccount",
                                   "TrendsTrainingColHeadUserName"};
    return names;
}

TrendsGridVO::TrendsGridVO(QObject *parent)
    : ViewVO(parent)
{
}

void TrendsGridVO::setHeader(QList<TrendHeaderVO> header)
{
    m_header = std::move(header);
    prepare();
}

void TrendsGridVO::setData(QList<QList<TrendItemVO>> rows)
{
    m_data = std::move(rows);
    prepare();
}

void TrendsGridVO::prepare()
{
    readHeader();
    apply();
}

void TrendsGridVO::readHeader()
{
    // Counts the headers whose isHidden is false; widthOf picks its table by this number.
    m_visibleColumns = int(std::ranges::count(m_header, false, &TrendHeaderVO::isHidden));
    // -1 stands for a column that is not there. If several headers match, the last one wins.
    m_idColumn = -1;
    m_nameColumn = -1;
    for (qsizetype i = 0; i < m_header.size(); ++i) {
        if (m_header.at(i).strcode == ROLE_ID_COLUMN_NAME)
            m_idColumn = int(i);
        if (NAME_COLUMNS().contains(m_header.at(i).strcode))
            m_nameColumn = int(i);
    }
}

/// Rows are made as long as the header: a missing cell has no values, and cells beyond the header are dropped. Until
/// both have come, the grid waits for the other.
void TrendsGridVO::apply()
{
    if (!m_armed || m_header.isEmpty() || m_data.isEmpty())
        return;
    // Cleared before the work, so that a further prepare on the same filling only reads the header
    // again.
    m_armed = false;
    for (QList<TrendItemVO> &row : m_data) {
        row.resize(m_header.size());
        for (qsizetype i = 0; i < row.size(); ++i) {
            row[i].stringFormat = m_header.at(i).stringFormat;
            row[i].isHidden = m_header.at(i).isHidden;
        }
    }
    // One column, one way of writing its numbers: an average of 22 beside one of 21.3 reads 22.0.
    for (qsizetype i = 0; i < m_header.size(); ++i) {
        // All values of all rows count, not just the first of each cell, since display writes each
        // of them by the same rule.
        const bool inFractions = std::ranges::any_of(
            m_data, [i](const QList<TrendItemVO> &row) { return std::ranges::any_of(row[i].values, isFraction); });
        for (QList<TrendItemVO> &row : m_data)
            row[i].inFractions = inFractions;
    }
    typeColumns();
}

/// The first row whose value is a number or a truth value decides the column's kind.
void TrendsGridVO::typeColumns()
{
    // A detail grid stops here, so its columns get no icon function.
    if (!m_typesColumns)
        return;
    for (qsizetype c = 0; c < m_header.size(); ++c) {
        TrendHeaderVO &column = m_header[c];
        column.isNumeric = false;
        column.isBoolean = false;
        for (const QList<TrendItemVO> &row : std::as_const(m_data)) {
            const QString value = row.value(c).firstValue();
            // Empty texts and other words are passed over: "" followed by "12" makes the column
            // numeric. A column without any number or truth value keeps both flags false.
            if (TrendCells::leadingNumber(value)) {
                column.isNumeric = true;
                break;
            }
            if (value == u"true" || value == u"false") {
                column.isBoolean = true;
                break;
            }
        }
    }
}

QList<TrendRowVO> TrendsGridVO::getData() const
{
    QList<TrendRowVO> rows;
    rows.reserve(m_data.size());
    for (const QList<TrendItemVO> &cells : m_data) {
        TrendRowVO row;
        // Without an id column the id is -1; an id cell that does not begin with an integer gives
        // 0.
        row.id = m_idColumn < 0 ? -1 : TrendCells::leadingInteger(cells.value(m_idColumn).firstValue());
        // Without a name column the id serves as the name.
        row.name = m_nameColumn < 0 ? QString::number(int(row.id)) : cells.value(m_nameColumn).firstValue();
        row.isTraining = m_isTraining;
        row.items = cells;
        rows.append(std::move(row));
    }
    return rows;
}

QList<MobileGridComponentColumn> TrendsGridVO::headers() const
{
    QList<MobileGridComponentColumn> columns;
    for (qsizetype j = 0; j < m_header.size(); ++j) {
        const TrendHeaderVO &header = m_header.at(j);
        if (header.isHidden)
            continue;
        MobileGridComponentColumn column;
        column.headerText = MainModel::localized(header.strcode);
        column.dataField = field(j);
        column.isNumeric = header.isNumeric;
        // The width goes by the place among the visible columns, the field by the place in the
        // full header. With nine headers and the second hidden, the third reads "c2" but takes the
        // second width, 110.
        column.actualWidth = widthOf(m_visibleColumns, int(columns.size()));
        column.labelFunction = [](const Value &row, const QString &dataField) { return row[dataField].toString(); };
        if (header.isBoolean) {
            // The icon is chosen from the displayed text, so a cell without values, which reads
            // "-", gets the null icon.
            column.iconFunction = [](const Value &row, const QString &dataField) {
                const QString text = row[dataField].toString();
                if (text == u"true")
                    return QString(AssetConsts::ICON_TRUE);
                return QString(text == u"false" ? AssetConsts::CROSS_ICON : AssetConsts::ICON_NULL);
            };
        }
        columns.append(std::move(column));
    }
    return columns;
}

void TrendsGridVO::copy(const TrendsGridVO &other)
{
    // Armed first, since an earlier filling may have used up the one run. Both lists are then
    // assigned directly, so that prepare meets them together. The training flag is not copied; the
    // caller sets it.
    m_armed = true;
    m_data = other.m_data;
    m_header = other.m_header;
    prepare();
    setAllDataLoaded(true);
}

void TrendsGridVO::reset()
{
    m_header.clear();
    m_data.clear();
    // Run on the empty header, this puts the column count back to 0 and the id and name positions
    // to -1. The training flag survives a reset.
    readHeader();
    m_armed = true;
    ViewVO::reset();
}

const Properties &TrendsGridVO::properties() const
{
    // The table points at the members and not at the setters, so filling the grid through it does
    // not run prepare.
    static const Properties table{
        {"header", &TrendsGridVO::m_header},
        {"data", &TrendsGridVO::m_data},
    };
    return table;
}

ReportDetailsGridVO::ReportDetailsGridVO(QObject *parent)
    : TrendsGridVO(parent)
{
    m_typesColumns = false;
}

QList<ReportDetailsGridVO::Pair> ReportDetailsGridVO::getPairs() const
{
    const QList<TrendRowVO> rows = getData();
    if (rows.isEmpty())
        return {};
    // The record holds the texts from display, so the values come formatted, and "-" stands where
    // a cell has none.
    const Record first = rows.first().toGridRecord();
    QList<Pair> pairs;
    // headers leaves out hidden columns, and each column's field finds its text in the record.
    for (const MobileGridComponentColumn &column : headers())
        pairs.append({column.headerText, first[column.dataField].toString()});
    return pairs;
}
