/*
 * Fills widgets with sample data, shows them together on two QML sheets and saves pictures of
 * them. The first sheet holds the combo box, date chooser, map, stepper and grid, and is taken
 * again with each picker opened; the second holds a stepper at its maximum, a callout and the log
 * console. The whole is done twice, the second time with another density and colour style.
 */
#include "WidgetTest.h"
#include "base/storage/FileUtil.h"
#include "base/util/Logger.h"
#include "ui/theme/ColorStyleController.h"
#include "ui/widgets/console/LoggerComponent.h"
#include "ui/widgets/grid/MobileGridComponent.h"
#include "ui/widgets/inputs/NumericStepper.h"
#include "ui/widgets/pickers/MapComponent.h"
#include "ui/widgets/pickers/MobileComboBox.h"
#include "ui/widgets/pickers/MobileDateChooser.h"

using namespace std::chrono_literals;

namespace {

/// Builds the sheet without a warning, and saves it for a look.
class WidgetSheetTest : public WidgetTest
{
protected:
    // The name only goes into the pictures' names, so the caller must set the density itself. The
    // widgets are locals, and each window is closed before those it shows are destroyed.
    void showSheet(const QString &name)
    {
        installTexts();
        MobileComboBox combo;
        QList<ComboItem> languages;
        for (const LanguageVO &language : {LanguageVO("de-DE", "Deutsch"), LanguageVO("en-US", "English"),
                                           LanguageVO("nl-NL", "Nederlands"), LanguageVO("sv-SE", "Svenska")})
            languages.append({language.langName, language.langCode, language.icon()});
        // Set before the list is there, the index waits for it and then selects English.
        combo.setSelectedIndex(1);
        combo.setDataProvider(languages);

        MobileDateChooser chooser;
        chooser.setMaxDate({2024, 4, 1});
        chooser.setSelectedDate({2024, 3, 15});
        MapComponent map;
        map.setCurrentTimeZone(MainModel::instance()->timeZones().value(2));
        NumericStepper stepper;
        stepper.setValue(25);

        MobileGridComponent grid;
        // Gives the name of the icon for a record. The last two records below carry no such field
        // at all, which makes them show the cross beside the first one's tick.
        const auto tick = [](const Value &row, const QString &field) {
            return row[field].toBool() ? "ICON_TRUE" : "CROSS_ICON";
        };
        grid.setColumns({{"User name", "name", 224},
                         {"Trained days this period", "days", 110},
                         {"Coach", "coach", 230},
                         {.headerText = "Complete", .dataField = "done", .iconFunction = tick}});
        // The days 25, 9 and 17 stand out of order, so that the default sort by column 1 can be
        // seen.
        grid.setDataProvider({Record{{"name", "u1043217"}, {"days", 25}, {"coach", "Maria Lindqvist"}, {"done", true}},
                              Record{{"name", "u1043305"}, {"days", 9}, {"coach", "Tom Ahlgren"}},
                              Record{{"name", "u1043388"}, {"days", 17}, {"coach", "Maria Lindqvist"}}});
        grid.setDefaultSortColumnIndex(1);
        grid.setSelectedIndex(1);

        load(FileUtil::readFile(sourcePath("tests/ui/widgets/WidgetSheet.qml")).value(),
             {{"combo", QVariant::fromValue(&combo)},
              {"chooser", QVariant::fromValue(&chooser)},
              {"map", QVariant::fromValue(&map)},
              {"stepper", QVariant::fromValue(&stepper)},
              {"grid", QVariant::fromValue(&grid)}});
        advance(1100ms);
        screenshot("widgets-" + name);
        for (const char *picker : {"combo", "chooser"}) {
            tap(picker);
            screenshot("widgets-" + name + '-' + picker);
            // Closes the combo box before the chooser is opened, so that its list is not in the
            // chooser's picture. In the second round it is already closed.
            combo.closeDropDown();
        }
        closeWindow();

        NumericStepper full;
        // The maximum equals the value, which shows the stepper with no room to count up.
        full.setMaximum(25);
        full.setValue(25);
        LoggerComponent console;
        // One message of each kind, debug, network and error, logged once the console exists.
        Logger::logDebug("Load training app from server:", "https://media.example.org/tablet/");
        Logger::logNetwork("get_feed_messages", "answered in 84 ms");
        Logger::logError("The module's digest is wrong");
        load(FileUtil::readFile(sourcePath("tests/ui/widgets/WidgetSheetMore.qml")).value(),
             {{"stepper", QVariant::fromValue(&full)}, {"logPanel", QVariant::fromValue(&console)}});
        find("callout")->setProperty("isOpen", true);
        // The hold is set on the console itself and not by a press. It lasts 3100 ms, just past
        // the 3 s that open the log, and the log must still be visible 1100 ms after it ends.
        console.setHeld(true);
        advance(3100ms);
        console.setHeld(false);
        advance(1100ms);
        EXPECT_TRUE(console.isLogVisible());
        screenshot("widgets-" + name + "-more");
        closeWindow();
    }
};

} // namespace

TEST_F(WidgetSheetTest, AtBothDensities)
{
    showSheet("160");
    // Density and style change between the sheets, while no window is open, so the second one is
    // built with both from the start.
    useDensity(320);
    ColorStyleController::instance()->applyColorStyle(ColorStyles::GREEN_STYLE);
    showSheet("320");
}
