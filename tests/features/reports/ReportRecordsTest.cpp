/*
 * Tests how grid records, a header of columns plus rows of cells, turn into formatted text, typed
 * columns, identified rows and column widths. The helpers build raw records in the shape of a
 * reply, gridOf makes a prepared grid from them, and texts reads back what the cells display. A
 * cell depends on its column for its format, its visibility and the way its numbers are written,
 * so header and rows are matched by position throughout. The later tests cover grids that are
 * nested in a level, copied, reset, or filled through separate setters.
 */
#include "features/reports/vo/TrendsListVO.h"

#include "session/model/MainModel.h"
#include "support/ScopedTest.h"
#include "ui/pictures/AssetConsts.h"

namespace {

using Cells = QList<QStringList>;

// The defaults describe a visible column that shows the first value of its cell, so a test names
// just what differs. Placeholders count from zero: {0} is the first value and {1} the second.
struct Column
{
    QString strcode;
    QString format = "{0}";
    bool hidden = false;
};

Value header(const QList<Column> &columns)
{
    ValueList records;
    for (const Column &column : columns)
        records.append(
            Record{{"strcode", column.strcode}, {"stringutilformat", column.format}, {"hidden", column.hidden}});
    return records;
}

// Builds three nested levels: rows, the cells of a row, and the values of a cell. A cell holds a
// list because one format may take several values, as "{0} / {1}" does.
Value rows(const QList<Cells> &rows)
{
    ValueList list;
    for (const Cells &row : rows) {
        ValueList cells;
        for (const QStringList &values : row)
            cells.append(Record{{"color", 0}, {"values", values}});
        // The wrap makes the row one nested element, so the list keeps one entry per row.
        list.append(Value(cells));
    }
    return list;
}

template <typename Grid = TrendsGridVO>
std::shared_ptr<Grid> gridOf(const QList<Column> &columns, const QList<Cells> &cells)
{
    auto grid = BaseVO::createShared<Grid>(Record{{"header", header(columns)}, {"data", rows(cells)}});
    // Preparing hands the columns' settings to the cells. Without it the cells would not know
    // their format or whether they are hidden.
    grid->prepare();
    return grid;
}

// Hidden cells come out as empty texts instead of being left out, so the position in the result is
// still the position of the column.
QStringList texts(const TrendRowVO &row)
{
    QStringList texts;
    for (const TrendItemVO &cell : row.items)
        texts.append(cell.display());
    return texts;
}

// A grid finds the id and the name of a row by these two codes. A header without them leaves the
// row with the id -1.
const Column ID{"TrendsRoleId", "{0}", true};
const Column NAME{"TrendsCoachColHeadAccount"};

class ReportRecordsTest : public ScopedTest
{
};

} // namespace

TEST_F(ReportRecordsTest, CellsReadTheirValuesThroughTheFormat)
{
    // A number with a fraction is shown with one decimal, halves going away from zero: 2.25 gives
    // 2.3 and -2.25 gives -2.3. The number is read from the start of the text, so "12.56%" loses
    // its sign and " 1.25e1x" counts as 12.5, while text without a leading number passes
    // unchanged. No values at all give "-", but a placeholder without a value stays as it is.
    const struct
    {
        const char *format;
        QStringList values;
        const char *text;
    } cases[] = {
        {"{0}%", {"45.678"}, "45.7%"},
        {"{0} / {1}", {"3", "10"}, "3 / 10"},
        {"{0}", {"0.04"}, "0.0"},
        {"{0}", {"2.25"}, "2.3"},
        {"{0}", {"-2.25"}, "-2.3"},
        {"{0}", {"12.56%"}, "12.6"},
        {"{0}", {"7.0"}, "7.0"},
        {"{0}", {"abc"}, "abc"},
        {"{0}", {}, "-"},
        {"{0} of {1}", {"4"}, "4 of {1}"},
        {"", {"4"}, ""},
        {"{0}{0}", {" 1.25e1x"}, "12.512.5"},
    };
    for (const auto &[format, values, text] : cases) {
        TrendItemVO cell;
        cell.stringFormat = format;
        cell.values = values;
        EXPECT_EQ(cell.display(), text) << format << " " << values.join(',').toStdString();
        // Hiding wins over the format and the values, so the same cell that has just shown its
        // text now gives none.
        cell.isHidden = true;
        EXPECT_EQ(cell.display(), "");
    }
}

TEST_F(ReportRecordsTest, AColumnWritesAllItsNumbersInOneWay)
{
    // One fraction in a column gives its whole numbers a decimal too: 21.33 among the gains turns
    // 22 into "22.0", and 95.14 turns 0 into "0.0%". The days hold whole numbers alone and stay as
    // they are. Cells without values show "-" in both kinds of column.
    const auto grid = gridOf({NAME, {"gain"}, {"plan", "{0}%"}, {"days"}, {"progress", "{0} / {1}"}},
                             {{{"Ann"}, {"22"}, {"100"}, {"3"}, {"3", "10"}},
                              {{"Bo"}, {"21.33"}, {"95.14"}, {"4"}, {"4", "10"}},
                              {{"Cy"}, {"19.96"}, {"0"}, {"0"}, {"0", "10"}},
                              {{"Di"}, {}, {}, {}, {}}});
    QList<QStringList> shown;
    for (const TrendRowVO &row : grid->getData())
        shown.append(texts(row));
    EXPECT_EQ(shown, QList<QStringList>({{"Ann", "22.0", "100.0%", "3", "3 / 10"},
                                         {"Bo", "21.3", "95.1%", "4", "4 / 10"},
                                         {"Cy", "20.0", "0.0%", "0", "0 / 10"},
                                         {"Di", "-", "-", "-", "-"}}));
}

TEST_F(ReportRecordsTest, TheFirstDecidingRowTypesAColumn)
{
    // The rows are read downwards until a cell decides. In the first column "", "-" and "n/a" are
    // passed over and "3" makes it numeric; in the second "true" settles it at once; in the third
    // "1e3" counts as a number after three words. The fourth has no values and stays untyped.
    const auto grid = gridOf({{"a"}, {"b"}, {"c"}, {"d"}}, {{{""}, {"true"}, {"x"}, {}},
                                                            {{"-"}, {"4"}, {"y"}, {}},
                                                            {{"n/a"}, {"false"}, {"z"}, {}},
                                                            {{"3"}, {"1"}, {"1e3"}, {}}});
    const QList<TrendHeaderVO> &columns = grid->header();
    EXPECT_TRUE(columns[0].isNumeric);
    EXPECT_TRUE(columns[1].isBoolean) << "although later rows hold numbers";
    EXPECT_FALSE(columns[1].isNumeric);
    EXPECT_TRUE(columns[2].isNumeric);
    EXPECT_FALSE(columns[3].isNumeric || columns[3].isBoolean);

    // Without rows no cell can decide, so the column is neither numeric nor boolean.
    const auto empty = gridOf({{"a"}}, {});
    EXPECT_TRUE(empty->getData().isEmpty());
    EXPECT_FALSE(empty->header()[0].isNumeric || empty->header()[0].isBoolean);
}

TEST_F(ReportRecordsTest, RowsBecomeNodesByTheirIdAndNameColumns)
{
    // The second row has an unreadable id and no name, and the third has two cells for three
    // columns. The short row is still a node, and its last cell shows "-".
    const auto grid = gridOf({ID, NAME, {"score"}}, {{{"17"}, {"Ann"}, {"3"}}, {{"x"}, {}, {"4"}}, {{"8"}, {"Bo"}}});
    const QList<TrendRowVO> nodes = grid->getData();
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_EQ(nodes[0].id, 17);
    EXPECT_EQ(nodes[0].name, "Ann");
    EXPECT_EQ(nodes[1].id, 0) << "an id that is no number";
    EXPECT_EQ(nodes[1].toString(), "0") << "named by its id";
    EXPECT_EQ(texts(nodes[2]), QStringList({"", "Bo", "-"})) << "a missing cell";

    // With neither an id nor a name column, the id falls back to -1 and the name is made from that
    // id.
    const auto anonymous = gridOf({{"score"}}, {{{"3"}, {"extra"}}});
    EXPECT_EQ(anonymous->getData()[0].id, -1);
    EXPECT_EQ(anonymous->getData()[0].name, "-1");
    EXPECT_EQ(anonymous->getData()[0].items.size(), 1) << "cells beyond the header are dropped";
}

TEST_F(ReportRecordsTest, VisibleColumnsTakeTheirWidthsAndFields)
{
    const auto three = gridOf({ID, NAME, {"score"}}, {{{"1"}, {"Ann"}, {"3"}}});
    const QList<MobileGridComponentColumn> columns = three->headers();
    ASSERT_EQ(columns.size(), 2);
    // Fields are numbered by the position in the full header. The hidden id column takes c0, so
    // the first visible column is c1.
    EXPECT_EQ(columns[0].dataField, "c1");
    EXPECT_EQ(columns[1].dataField, "c2");
    EXPECT_EQ(columns[0].actualWidth, 70);
    EXPECT_TRUE(columns[1].isNumeric);
    EXPECT_EQ(columns[0].headerText, MainModel::localized("TrendsCoachColHeadAccount"));

    // Puts the hidden columns first, so that a width wrongly counted from the full header would
    // show up as a shifted list.
    const auto widths = [](int visible, int hidden) {
        QList<Column> header(hidden, ID);
        for (int i = 0; i < visible; ++i)
            header.append({"c"});
        QList<double> result;
        for (const MobileGridComponentColumn &column : gridOf(header, {})->headers())
            result.append(column.actualWidth);
        return result;
    };
    // Hidden columns do not count: ten columns with eight visible get the layout for eight. The
    // layouts for seven and eight both add up to 835, since the last column of seven takes 140 in
    // place of two of 70.
    EXPECT_EQ(widths(8, 2), QList<double>({205, 110, 80, 80, 110, 110, 70, 70}));
    EXPECT_EQ(widths(7, 0), QList<double>({205, 110, 80, 80, 110, 110, 140}));
    // The parentheses matter: they make eighteen copies of 70, where braces would list the two
    // numbers 18 and 70.
    EXPECT_EQ(widths(18, 0), QList<double>(18, 70));
}

TEST_F(ReportRecordsTest, TruthColumnsShowPictures)
{
    // The "true" in the first row makes the column boolean, which gives it an icon function. A
    // dash and a cell without values both count as unknown and share one picture.
    const auto grid = gridOf({ID, {"done"}}, {{{"1"}, {"true"}}, {{"2"}, {"false"}}, {{"3"}, {"-"}}, {{"4"}, {}}});
    const MobileGridComponentColumn column = grid->headers().first();
    ASSERT_TRUE(column.iconFunction);
    QStringList pictures;
    for (const TrendRowVO &row : grid->getData())
        pictures.append(column.iconFunction(row.toGridRecord(), column.dataField));
    EXPECT_EQ(pictures, QStringList({AssetConsts::ICON_TRUE, AssetConsts::CROSS_ICON, AssetConsts::ICON_NULL,
                                     AssetConsts::ICON_NULL}));
}

TEST_F(ReportRecordsTest, DetailsPairEachTitleWithItsOwnColumn)
{
    // The hidden column between the id and the name must be skipped together with its title, or
    // "Ann" would be paired with the wrong one. The pairs come from the first row; the second row
    // is there to show that it adds none.
    const auto details =
        gridOf<ReportDetailsGridVO>({ID, {"TrendsColHeadSessions", "{0}", true}, NAME, {"a", "{0}%"}},
                                    {{{"5"}, {"9"}, {"Ann"}, {"12.34"}}, {{"6"}, {"1"}, {"Bo"}, {"1"}}});
    const QList<ReportDetailsGridVO::Pair> pairs = details->getPairs();
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0].key, MainModel::localized("TrendsCoachColHeadAccount"));
    EXPECT_EQ(pairs[0].value, "Ann");
    EXPECT_EQ(pairs[1].value, "12.3%");
    EXPECT_FALSE(details->header()[3].isNumeric) << "a detail grid leaves its columns untyped";

    EXPECT_TRUE(gridOf<ReportDetailsGridVO>({ID, NAME}, {})->getPairs().isEmpty());
}

TEST_F(ReportRecordsTest, ALevelNeedsItsOwnNodeAndTakesMissingGridsAsEmpty)
{
    // The single row of the parent grid becomes the node of the level. A null accounts grid and an
    // absent coaches grid both turn into empty grids, so callers can read them without a check,
    // whereas trainings stays null and has to be tested first.
    const Record parent{{"header", header({ID, NAME})}, {"data", rows({{{"12"}, {"Ann"}}})}};
    const auto level = TrendsListVO::fromAnswer(Record{{"parent", parent}, {"accounts", nullptr}});
    ASSERT_TRUE(level->getParentNode());
    EXPECT_EQ(level->getParentNode()->id, 12);
    EXPECT_FALSE(level->accounts->hasRows());
    EXPECT_FALSE(level->coaches->hasRows());
    EXPECT_FALSE(level->trainings) << "no trainings grid is not an empty one";

    // A parent grid without a row and a reply without a parent both leave the level with no node,
    // and the mapping throws instead of returning a partial level.
    const Record noRow{{"header", header({ID, NAME})}, {"data", ValueList()}};
    EXPECT_THROW(TrendsListVO::fromAnswer(Record{{"parent", noRow}}), MappingError);
    EXPECT_THROW(TrendsListVO::fromAnswer(Record{}), MappingError);
}

TEST_F(ReportRecordsTest, ACopyShowsTheSameCellsAndAResetEmptiesIt)
{
    const auto source = gridOf({ID, NAME, {"score"}}, {{{"1"}, {"Ann"}, {"2.25"}}});
    TrendsGridVO page;
    int changes = 0;
    // The whole copy is announced by one signal, not by one for the header and another for the
    // rows.
    QObject::connect(&page, &ViewVO::change, [&] { ++changes; });
    page.copy(*source);
    EXPECT_TRUE(page.allDataLoaded());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(texts(page.getData()[0]), texts(source->getData()[0]));
    EXPECT_TRUE(page.header()[2].isNumeric);

    page.reset();
    EXPECT_FALSE(page.allDataLoaded());
    EXPECT_TRUE(page.getData().isEmpty());
    EXPECT_TRUE(page.headers().isEmpty());
}

TEST_F(ReportRecordsTest, ColumnsAndRowsSetInEitherOrderReachTheCells)
{
    // As the server sends them: the cells know nothing of their columns yet.
    const auto source = BaseVO::createShared<TrendsGridVO>(
        Record{{"header", header({ID, NAME, {"score", "{0}%"}})}, {"data", rows({{{"1"}, {"Ann"}, {"2.25"}}})}});
    // With the header first there are no cells yet to receive it, and with the rows first the
    // cells wait for their columns. Either setter must therefore connect the two: "2.3%" needs the
    // column's format, and the empty first text needs its hidden flag.
    for (const bool headerFirst : {true, false}) {
        TrendsGridVO grid;
        if (headerFirst) {
            grid.setHeader(source->header());
            grid.setData(source->data());
        } else {
            grid.setData(source->data());
            grid.setHeader(source->header());
        }
        ASSERT_EQ(grid.getData().size(), 1);
        EXPECT_EQ(texts(grid.getData()[0]), QStringList({"", "Ann", "2.3%"})) << "header first: " << headerFirst;
        EXPECT_TRUE(grid.header()[2].isNumeric) << "header first: " << headerFirst;
    }
}
