/*
 * Renders the components and the pictures as sheets and saves them as screenshots for a person to
 * look at; no pixel is compared. Components builds one QML sheet under three pairs of scheme and
 * density, while Pictures hands key patterns to showPictures(), which lays out the matching keys
 * in a flow.
 */
#include "support/QuickTest.h"
#include "ui/pictures/Pictures.h"
#include "ui/theme/ColorStyleController.h"

#include <QFile>
#include <QRegularExpression>

namespace {

/// Builds the sheets without a warning, and saves them for a look.
class LookSheetTest : public QuickTest
{
protected:
    void showPictures(const QString &name, const QString &keyPattern, QSize cell, int spacing)
    {
        // The filter keeps a key that matches anywhere, so a pattern needs ^ to bind it to the
        // start. The required properties must come with the load, as the sheet cannot be created
        // without them.
        load(R"(Flow {
                    id: sheet
                    required property var keys
                    required property size cell
                    anchors { fill: parent; margins: 16 }
                    Repeater {
                        model: sheet.keys
                        Picture { key: modelData; width: sheet.cell.width; height: sheet.cell.height }
                    }
                })",
             {{"keys", Pictures::keys().filter(QRegularExpression(keyPattern))},
              {"cell", QSizeF(cell)},
              {"spacing", spacing}});
        screenshot("look-" + name);
    }
};

TEST_F(LookSheetTest, Components)
{
    QFile sheet(sourcePath("tests/ui/theme/LookSheet.qml"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QByteArray source = sheet.readAll();

    for (const auto &[scheme, density] :
         {std::pair{ColorStyles::AQUA_STYLE, 160}, {ColorStyles::GREEN_STYLE, 320}, {ColorStyles::LIME_STYLE, 160}}) {
        useDensity(density);
        ColorStyleController::instance()->applyColorStyle(scheme);
        load(source);
        // Scheme and density are both in the name, so that one pass does not overwrite the picture
        // of another.
        screenshot(QString("look-components-%1-%2").arg(scheme.name).arg(density).toLower());
    }
}

TEST_F(LookSheetTest, Pictures)
{
    showPictures("backgrounds", "_BG_|^.._BG", {320, 240}, 6);
    showPictures("exercises-and-flags", "^SCREEN_GAME|^LANG", {100, 90}, 10);
    showPictures("tracks-and-steps", "^(FIRST|MIDDLE|LAST)|CRUMB._RED", {120, 132}, 4);
    showPictures("map", "^(MAP|SPLASH|CRUMB1_AQUA)", {720, 240}, 8);
    // The lookahead drops a key that begins with a listed word or has _BG anywhere: LOGO_BIG_160
    // would stay, LOGIN_BG_PURPLE_320 would go.
    showPictures("symbols", "^(?!MAP|SCREEN_GAME|LANG|FIRST|MIDDLE|LAST|CRUMB|.*_BG)", {100, 100}, 22);
}

} // namespace
