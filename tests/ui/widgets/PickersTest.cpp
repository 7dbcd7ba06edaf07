/*
 * Tests the combo box, the date chooser and the time zone map through their skins, with taps,
 * drags and wheel turns. The fixture owns one model of each, and a test shows those it needs and
 * compares the model's selection with what stands in the window. Spinner lists need time to come
 * to rest after a move, so the tests advance the clock before they check positions.
 */
#include "WidgetTest.h"
#include "ui/widgets/pickers/MapComponent.h"
#include "ui/widgets/pickers/MobileComboBox.h"
#include "ui/widgets/pickers/MobileDateChooser.h"

#include <QSignalSpy>

#include <tuple>

using namespace std::chrono_literals;

namespace {

QList<ComboItem> numbers(int count, const QString &prefix = "Item ")
{
    QList<ComboItem> items;
    for (int i = 0; i < count; ++i)
        items.append({prefix + QString::number(i), i});
    return items;
}

class PickersTest : public WidgetTest
{
protected:
    // The window must go before the models it shows, which are destroyed after this body.
    ~PickersTest() override { closeWindow(); }

    // The month and year lists name their rows alike, so the row is looked up inside its own list.
    void tapRow(const char *list, int index) { tap(find(QString("spinnerRow%1").arg(index), find(list))); }

    MobileComboBox combo;
    MobileDateChooser chooser;
    MapComponent map;
};

} // namespace

TEST_F(PickersTest, OnlyAComboBoxsFirstListSelectsByItself)
{
    combo.setDataProvider(numbers(4));
    EXPECT_EQ(combo.label(), "Item 0");
    combo.setSelectedIndex(2);
    // A later list keeps the selected index and not the item: index 2 now means "Val 2".
    combo.setDataProvider(numbers(10, "Val "));
    EXPECT_EQ(combo.label(), "Val 2");
    EXPECT_EQ(combo.requestedRowCount(), 5);
    // Ten items end at index 9, so 10 selects nothing.
    combo.setSelectedIndex(10);
    EXPECT_EQ(combo.selectedIndex(), -1);

    MobileComboBox tooShort;
    tooShort.setTitle("Choose");
    // An index chosen before there is a list waits for the first one. That list has only 0 and 1,
    // so the selection is lost, and the longer list neither brings it back nor selects its own
    // first item.
    tooShort.setSelectedIndex(2);
    tooShort.setDataProvider(numbers(2));
    tooShort.setDataProvider(numbers(4));
    EXPECT_EQ(tooShort.label(), "Choose");
}

TEST_F(PickersTest, AComboBoxClosesOnATapAndStaysOpenOnASpin)
{
    for (const bool byTouch : {false, true}) {
        if (byTouch)
            useTouch();
        combo.setDataProvider(numbers(20));
        combo.setSelectedIndex(10);
        show("MobileComboBoxSkin", "combo", &combo, "width: 300");
        // The spies are made in each round after the list and index are set back, so that only the
        // user's steps are counted.
        const QSignalSpy changes(&combo, &MobileComboBox::selectedItemChanged);
        const QSignalSpy closes(&combo, &MobileComboBox::close);

        tap("widget");
        EXPECT_EQ(bounds("spinnerRow10"), bounds("selectionBand"));
        // The row in the band is already selected, so a tap on it closes the list without a
        // change.
        tapRow("comboList", 10);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(closes.count(), 1);

        tap("widget");
        // Spinning from 10 to 12 is one change, not one for each row passed. With the tap on row
        // 11 that makes the two changes expected below.
        drag("comboList", {0, -100});
        advance(1s);
        EXPECT_EQ(combo.selectedIndex(), 12);
        EXPECT_TRUE(combo.isOpen());

        tapRow("comboList", 11);
        advance(1s);
        EXPECT_EQ(text("widget"), "Item 11");
        EXPECT_EQ(changes.count(), 2);
        EXPECT_EQ(closes.count(), 2);
        EXPECT_FALSE(isShown("comboList"));
    }
}

TEST_F(PickersTest, ADateChooserKeepsToItsMonthAndItsLimits)
{
    chooser.setMaxDate({2024, 3, 10});
    chooser.setSelectedDate({2023, 1, 31});
    show("MobileDateChooserSkin", "chooser", &chooser);
    EXPECT_EQ(text("widget"), "January 2023");

    tap("widget");
    // Rows count from 0, so row 1 is February. It has no 31st in 2023, and the day is cut to the
    // 28th.
    tapRow("monthList", 1);
    advance(1s);
    EXPECT_EQ(chooser.selectedDate(), QDate(2023, 2, 28));

    drag("yearList", {0, -60});
    advance(1s);
    EXPECT_EQ(text("widget"), "February 2024");

    // April 2024 lies past the limit, so the date becomes the limit itself, 10 March, and the
    // month list must turn back to March in row 2.
    tapRow("monthList", 3);
    advance(1s);
    EXPECT_EQ(chooser.selectedDate(), QDate(2024, 3, 10));
    EXPECT_EQ(bounds(find("spinnerRow2", find("monthList"))), bounds(find("selectionBand", find("monthList"))));

    // March is already in the band, so this tap closes the chooser, whereas the taps on other
    // months left it open.
    tapRow("monthList", 2);
    EXPECT_FALSE(chooser.isOpen());
}

TEST_F(PickersTest, EachNotchOfTheWheelMovesASpinnerOneRow)
{
    combo.setDataProvider(numbers(20));
    combo.setSelectedIndex(10);
    chooser.setSelectedDate({2018, 4, 15});
    load("Column { id: page; x: 100; y: 200; spacing: 300; required property QtObject comboBox; "
         "required property QtObject dateChooser; "
         "MobileComboBoxSkin { objectName: 'combo'; width: 300; combo: page.comboBox } "
         "MobileDateChooserSkin { objectName: 'chooser'; chooser: page.dateChooser } }",
         {{"comboBox", QVariant::fromValue(&combo)}, {"dateChooser", QVariant::fromValue(&chooser)}});

    tap("combo");
    // Each after a rest, as a slow turn comes; then quickly one after the other; then in a finer wheel's steps.
    const QList<std::tuple<int, int, int>> turns{{-1, 1, 11}, {1, 1, 10},  {-1, 1, 11}, {-3, 1, 14},
                                                 {1, 3, 13},  {-2, 4, 15}, {30, 1, 0},  {1, 1, 0}};
    for (const auto &[notches, steps, expected] : turns) {
        advance(1s);
        wheel("comboList", notches, steps);
        EXPECT_EQ(combo.selectedIndex(), expected) << notches << " notches in " << steps << " steps";
    }
    advance(1s);
    EXPECT_EQ(bounds(find("spinnerRow0", find("comboList"))), bounds(find("selectionBand", find("comboList"))));
    EXPECT_TRUE(combo.isOpen()) << "the wheel spins; it does not choose";
    tap("combo");

    tap("chooser");
    wheel("monthList", -1);
    advance(1s);
    // A positive turn goes back a row, here from 2018 to 2017, while the turn before took April to
    // May.
    wheel("yearList", 1);
    advance(1s);
    EXPECT_EQ(chooser.selectedDate(), QDate(2017, 5, 15));
}

TEST_F(PickersTest, TheMapWrapsAroundAndLeavesTheModelsZonesAlone)
{
    show("MapComponentSkin", "map", &map);
    EXPECT_FALSE(isShown("mapHighlight"));
    const auto offset = [this] { return map.currentTimeZone().value().id; };

    // With no zone chosen yet, going back selects -10 and going forward from there -9.
    tap("mapBackButton");
    EXPECT_EQ(offset(), -10);
    tap("mapForwardButton");
    EXPECT_EQ(offset(), -9);

    const qreal band = bounds("worldMap").width() / 24;
    // The tap falls in the middle of band 17, clear of its edges. That band is zone 8, a
    // difference of 9, which also puts zone 13 in band 22 below.
    tap("worldMap", QPointF(17.5 * band, 20));
    EXPECT_EQ(offset(), 8);
    EXPECT_DOUBLE_EQ(find("mapHighlight")->x(), 17 * band);

    map.setCurrentTimeZone(MainModel::instance()->timeZones().value(13));
    EXPECT_EQ(map.selectedTimezoneNumber(), 22);
    // Selecting the zone on the map must not change the id of the model's own entry.
    EXPECT_EQ(MainModel::instance()->timeZones().value(13).id, 13);
}
