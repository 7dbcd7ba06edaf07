/*
 * Drives a grid in a test window through taps, keys and drags, then reads the row and cell items
 * it shows. The fixture owns the grid and its window; fill() gives it records whose ranks fall as
 * the list goes on, so a sort by rank turns the order round. A sort runs some frames after the tap
 * and blocks input meanwhile, so the tests advance frames before they look. Column sorting and
 * title fitting are also tested by direct calls, and a lazy list is tested by itself.
 */
#include "WidgetTest.h"
#include "base/reflections/Ecma.h"
#include "ui/navigation/UIController.h"
#include "ui/widgets/grid/MobileGridComponent.h"

#include <QElapsedTimer>
#include <QFont>
#include <QJSValue>
#include <QSignalSpy>

#include <array>
#include <map>
#include <numeric>

using namespace std::chrono_literals;

namespace {

QString fieldText(const Value &record, const QString &field)
{
    return record[field].toString();
}

class GridTest : public WidgetTest
{
protected:
    GridTest()
    {
        grid.setColumns({{"Name", "name", 200}, {"Rank", "rank", 100}, {"Same", "same", 100}});
        show("MobileGridComponentSkin", "grid", &grid, "width: 400; height: 460");
    }

    // Members are destroyed after this body, so the window goes while the grid it shows is still
    // alive.
    ~GridTest() override { closeWindow(); }

    /// Ranks run against the order of the list.
    void fill(int count)
    {
        ValueList records;
        // With a count of 5, n0 gets rank 5 and n4 gets rank 1, so an ascending sort by rank shows
        // n4 first. The third field is the same in every record.
        for (int i = 0; i < count; ++i)
            records.append(Record{{"name", QString("n%1").arg(i)}, {"rank", count - i}, {"same", "x"}});
        grid.setDataProvider(records);
        flush();
    }

    QString firstName() { return text(find("cell0", find("gridRow0"))); }
    static bool isBlocked() { return UIController::instance()->isInputBlocked(); }

    MobileGridComponent grid;
};

} // namespace

TEST(GridColumn, SortsStablyWithWhatIsMissingFirst)
{
    const struct
    {
        MobileGridComponentColumn column;
        ValueList values;
        // Holds positions in the unsorted values, not the values themselves. In the numeric case
        // "abc" has no number and leads, "2 days" counts as 2 and "9/25" as 9, so 10 comes last,
        // where plain text would put it before "2 days".
        QList<int> ascending;
    } cases[] = {
        {{.labelFunction = fieldText, .isNumeric = true}, {"10", "9/25", "", "abc", "2 days"}, {3, 2, 4, 1, 0}},
        {{.labelFunction = fieldText}, {"b", "A", "c", "a"}, {1, 3, 0, 2}},
        {{}, {10, Ecma::NaN, -9, nullptr, 9}, {1, 3, 2, 4, 0}},
    };
    // The binding copies each case, since the cases are const and the loop sets the column's field
    // and wraps the values in records.
    for (auto [column, values, ascending] : cases) {
        column.dataField = "v";
        for (Value &value : values)
            value = Record{{"v", value}};
        EXPECT_EQ(column.sortedOrder(values, false), ascending);
    }
}

TEST_F(GridTest, AHeaderTapSortsUnderTheSpinnerAndASecondReverses)
{
    fill(5);
    // setSelectedItem() counts in the list as it was given, while selectedIndex() counts the rows
    // as shown. Record 0 has the highest rank of the five, so the sort moves its selection to row
    // 4.
    grid.setSelectedItem(0);
    tap("gridHeader1");
    EXPECT_TRUE(isBlocked());
    frames(12);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(firstName(), "n4");
    EXPECT_EQ(grid.selectedIndex(), 4) << "the selection follows its record";

    fill(7);
    EXPECT_EQ(firstName(), "n6") << "a new list keeps the sort";
    EXPECT_EQ(grid.markedColumn(), 1);
    tap("gridHeader1");
    frames(12);
    EXPECT_EQ(firstName(), "n0");

    // Clearing the list drops the sort as well, unlike replacing it: the next fill shows no marked
    // column.
    grid.clearDataProvider();
    fill(3);
    EXPECT_EQ(grid.markedColumn(), -1);
}

TEST_F(GridTest, AChangedRecordShowsInItsRowWhereItStands)
{
    fill(5);
    tap("gridHeader1");
    frames(12);
    grid.setSelectedItem(4);
    ASSERT_EQ(firstName(), "n4");

    // The 4 is again a place in the given list, which is n4, shown in row 0. Rank 99 is now the
    // highest, yet replacing a record does not sort again, so row and selection stay put.
    grid.replaceRecord(4, Record{{"name", "n4"}, {"rank", 99}, {"same", "x"}});
    flush();
    EXPECT_EQ(text(find("cell1", find("gridRow0"))), "99") << "though the sort would put it last";
    EXPECT_EQ(grid.selectedIndex(), 0);
}

TEST_F(GridTest, AHeaderTitleWrapsAtItsSizeAndAWordTooWideIsAbbreviated)
{
    grid.setColumns({{"Days completed", "days", 90}, {"Extraordinarily", "word", 40}, {"Name", "name", 270}});
    flush();
    const auto title = [this](int column) {
        return find("gridHeader" + QString::number(column))->property("contentItem").value<QQuickItem *>();
    };
    const auto shownSize = [&](int column) {
        // The font property tells the size asked for, fontInfo the size really drawn. The two
        // would differ if a title had been shrunk to fit its column.
        return title(column)->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    };
    const int size = title(2)->property("font").value<QFont>().pixelSize();

    EXPECT_EQ(title(0)->property("lineCount").toInt(), 2);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(shownSize(column), size) << "every title keeps the caption's size: " << column;
    EXPECT_TRUE(title(1)->property("text").toString().endsWith('.'));
    EXPECT_LE(title(1)->property("contentWidth").toReal(), title(1)->width());
}

TEST_F(GridTest, AWordWiderThanItsColumnIsCutBeforeAVowelWhereItCanBe)
{
    QFont font("Open Sans");
    font.setPixelSize(13);
    font.setBold(true);
    // Words are cut one by one: at 47 "Compass" becomes "Comp." before its a, while "Rose" fits
    // and stays. "Switch." ends before a consonant, since a cut before the o would leave a longer
    // word. Even a width of 8 leaves two letters, and "Add-up" loses its hyphen with the rest.
    const struct
    {
        const char *title;
        qreal width;
        const char *fitted;
    } cases[] = {
        {"Compass Rose", 47, "Comp. Rose"},
        {"Day", 47, "Day"},
        {"Days completed", 90, "Days completed"},
        {"Switchboard", 47, "Switch."},
        {"Minutes", 40, "Min."},
        {"Memory", 47, "Mem."},
        {"Minutes", 47, "Min."},
        {"Harbour", 47, "Harb."},
        {"Extraordinarily", 8, "Ex."},
        {"Add-up task", 40, "Add. task"},
    };
    for (const auto &test : cases)
        EXPECT_EQ(MobileGridComponent::fittedTitle(test.title, font, test.width), test.fitted) << test.title;
}

TEST_F(GridTest, ARefusedSortLetsTheSpinnerGo)
{
    fill(5);
    // The third column holds the same value in all records, so a sort by it is refused, and the
    // spinner must go without any sortChanging signal.
    grid.setRefusesUniformSort(true);
    const QSignalSpy sorts(&grid, &MobileGridComponent::sortChanging);

    tap("gridHeader2");
    frames(5);
    EXPECT_FALSE(isBlocked());

    tap("gridHeader1");
    // The columns vanish between the tap and the sort it asked for, so the waiting sort finds no
    // column 1 and must still release the input.
    grid.setColumns({});
    frames(5);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(sorts.count(), 0);
}

TEST_F(GridTest, OnlyTheUsersSelectionIsAnItemClick)
{
    fill(100);
    const QSignalSpy clicks(&grid, &MobileGridComponent::itemClick);

    tap("gridRow2");
    tap("gridRow2");
    press(Qt::Key_Down);
    // Under the spinner's blocker a key chooses no more than a finger does.
    UIController::instance()->showApplicationSpinner();
    press(Qt::Key_Down);
    UIController::instance()->hideApplicationSpinner();
    // Neither the scrolling nor the selection set from code below may count as a click. The spy
    // thus holds row 2 from the first tap and row 3 from the first Down key.
    drag("gridRows", {0, -200});
    advance(1s);
    grid.setSelectedItem(50);
    frames(5);

    EXPECT_EQ(clicks, (QList<QVariantList>{{2}, {3}}));
    EXPECT_EQ(grid.rowBounds(50, find("widget")), QRectF(0, 60 + 230 - 40, 400, 40));
    // Row 2 has scrolled out of view on the way to row 50, and a row out of view has no bounds.
    EXPECT_FALSE(grid.rowBounds(2, find("widget")));
}

TEST_F(GridTest, OnlyTheRowsInViewExist)
{
    fill(10'000);
    grid.setSelectedItem(9'999);
    frames(5);

    EXPECT_EQ(text(find("cell0", find("gridRow9999"))), "n9999");
    // At 40 a row, a grid 460 high has room for 11 whole rows, so 25 leaves some for rows kept
    // just outside the view.
    EXPECT_LE(findAll("cell0").size(), 25);
}

TEST_F(GridTest, AFrameOfScrollingCostsNoMoreWithTenThousandRowsThanWithAHundred)
{
    // The same drag over each list, timed piece by piece. Each piece counts with its quickest run, so that a busy
    // machine does not count; the runs of the two sizes take turns.
    constexpr int PIECES = 12;
    const auto dragTimes = [this](int count) {
        fill(count);
        frames(2);
        pressOn("gridRows");
        std::array<std::chrono::nanoseconds, PIECES> times{};
        for (auto &time : times) {
            QElapsedTimer timer;
            timer.start();
            moveBy({0, -20});
            time = std::chrono::nanoseconds(timer.nsecsElapsed());
        }
        release();
        advance(2s);
        // Twelve moves of 20 make 240, so passing 200 proves that the timed moves really scrolled
        // the list.
        EXPECT_GT(find("gridRows")->property("contentY").toDouble(), 200) << count;
        return times;
    };
    std::map<int, std::array<std::chrono::nanoseconds, PIECES>> best;
    // Starts from a time far above a real one, so that the first run replaces it in the minimum
    // below.
    for (const int count : {100, 10'000})
        best[count].fill(1min);
    for (int run = 0; run < 8; ++run) {
        for (auto &[count, times] : best) {
            const auto latest = dragTimes(count);
            for (int piece = 0; piece < PIECES; ++piece)
                times[piece] = std::min(times[piece], latest[piece]);
        }
    }
    const auto total = [&](int count) {
        return std::accumulate(best[count].begin(), best[count].end(), std::chrono::nanoseconds()).count();
    };
    // Compares the sums of the twelve quickest pieces and allows the long list a quarter more for
    // noise.
    EXPECT_LE(total(10'000), total(100) * 1.25) << total(10'000) << " against " << total(100);
}

TEST_F(GridTest, ALazyListTellsOfAPullAndOfEachArrivalAtItsEnd)
{
    QQuickItem *list =
        load("LazyList { width: 300; height: 400; model: 12; delegate: Item { width: 300; height: 40 } }");
    // The list is known here as a plain QQuickItem, so its signals are looked up by their text at
    // run time.
    const QSignalSpy pulls(list, SIGNAL(scrolledToStartEvent()));
    const QSignalSpy ends(list, SIGNAL(scrolledToEndEvent()));
    const auto dragBy = [&](qreal distance) {
        drag(list, {0, distance});
        advance(1s);
    };

    // Twelve rows of 40 make 480 in a view of 400, which leaves 80 to scroll. A pull of 40 at the
    // start is too short to count.
    dragBy(40);
    EXPECT_EQ(pulls.count(), 0);
    dragBy(150);
    EXPECT_EQ(pulls.count(), 1);

    dragBy(-150);
    // The list already rests at its end, so this drag is no new arrival. The drag back by 60
    // leaves the end, and the next one arrives again.
    dragBy(-100);
    EXPECT_EQ(ends.count(), 1);
    dragBy(60);
    dragBy(-150);
    EXPECT_EQ(ends.count(), 2);

    // An empty list can still be pulled.
    list->setProperty("model", 0);
    dragBy(150);
    EXPECT_EQ(pulls.count(), 2);
}
