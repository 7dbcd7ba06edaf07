/*
 * Tests that a colour scheme applied through ColorStyleController reaches Theme, the model's
 * change signal and the items already on screen. The recolouring tests load their items once and
 * then switch schemes, so the items have to follow the change without being built again. Colours
 * are read back either as a pixel or as a property. The last test turns to Label, its plain
 * display of markup and its combined style names.
 */
#include "ui/theme/Theme.h"
#include "support/QuickTest.h"
#include "ui/theme/ColorStyleController.h"
#include "ui/theme/ColorStyleModel.h"

#include <QSignalSpy>

#include <cmath>

namespace {

using ThemeTest = QuickTest;

TEST_F(ThemeTest, OnlyAKnownIdAppliesASchemeAndEveryApplicationIsAnnounced)
{
    const QSignalSpy changes(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged);
    EXPECT_EQ(Theme::schemeName(), "AQUA");

    // The steps build on one another, and the last number is the running total of signals. An
    // unknown id, 6 or -1, changes neither scheme nor total, while applying 2 twice announces it
    // twice.
    const std::tuple<int, const char *, int> steps[] = {
        {6, "AQUA", 0}, {2, "RED", 1}, {2, "RED", 2}, {-1, "RED", 2}, {5, "LIME", 3}};
    for (const auto &[id, name, announced] : steps) {
        ColorStyleController::instance()->applyColorStyleById(id);
        EXPECT_EQ(Theme::schemeName(), name) << id;
        EXPECT_EQ(changes.size(), announced) << id;
    }
}

TEST_F(ThemeTest, ASchemeChangeRecoloursWhatIsOnScreen)
{
    load(R"(Column {
                Button { objectName: "button"; width: 80 }
                Label { objectName: "label"; styleName: "graphHeader" }
                Picture { objectName: "picture"; key: "LOGO_MARK" }
                PageDots { objectName: "dots"; count: 2 }
            })");

    for (const ColorStyleVO &scheme : {ColorStyles::RED_STYLE, ColorStyles::GREEN_STYLE}) {
        ColorStyleController::instance()->applyColorStyle(scheme);
        const QColor accent(scheme.primaryColor);
        EXPECT_EQ(colorAt("button"), accent);
        EXPECT_EQ(property("label", "color"), accent);
        // The point must lie on a part of the mark that is drawn in the accent; if the drawing
        // changes, the point may have to move.
        EXPECT_EQ(colorAt("picture", QPointF(12, 32)), accent);
        EXPECT_EQ(colorAt("dots.0"), accent);
        EXPECT_NE(colorAt("dots.1"), accent);
    }
}

TEST_F(ThemeTest, EverySchemesHelpHeadingReadsOnTheVeilInTheSchemesOwnHue)
{
    load(R"(Label { objectName: "header"; styleName: "helpDataHeader" })");
    // Relative luminance as WCAG defines it: the channels are made linear before they are
    // weighted, so black gives 0 and white 1.
    const auto luminance = [](const QColor &color) {
        const auto linear = [](float c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    const QColor veilOverPage = QColor::fromRgb(0x333333);

    for (const ColorStyleVO &scheme : ColorStyles::PROVIDER) {
        ColorStyleController::instance()->applyColorStyle(scheme);
        const QColor accent(scheme.primaryColor);
        const QColor header = property("header", "color").value<QColor>();
        // WCAG asks for a contrast of 4.5 for ordinary text. The veil's channels of 0.2 give a
        // luminance of about 0.033, so the heading needs at least about 0.324.
        EXPECT_GE((luminance(header) + 0.05) / (luminance(veilOverPage) + 0.05), 4.5) << scheme.name.data();
        // A heading may differ from its accent in brightness, but its hue may move by no more than
        // 3 degrees.
        EXPECT_NEAR(header.hsvHue(), accent.hsvHue(), 3) << scheme.name.data();
        if (scheme.id == ColorStyles::AQUA_STYLE.id || scheme.id == ColorStyles::LIME_STYLE.id) {
            EXPECT_EQ(header, accent) << "an accent that reads already is kept";
        }
    }
}

TEST_F(ThemeTest, ALabelShowsMarkupAsItIsAndCombinesItsStyleNames)
{
    load(R"(Column {
                Label { objectName: "markup"; text: "<b>a</b>" }
                Label { objectName: "letter"; text: "a" }
                Label { objectName: "error"; styleName: "heading errorLabel loginErrorLabel" }
            })");

    // Shown as it is, the markup has eight characters against one; read as formatting it would be
    // a single bold letter and fail the factor of 4.
    EXPECT_GT(bounds("markup").width(), 4 * bounds("letter").width());
    EXPECT_EQ(property("error", "color"), Theme::error());
    EXPECT_EQ(property("error", "font").value<QFont>().pixelSize(), Theme::captionSize());
}

} // namespace
