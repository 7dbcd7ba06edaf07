/*
 * Builds a button's look by laying the table rows of its style names over the defaults, one after
 * the other. Each row overrides only what it states, so names can be combined: one for the face,
 * one for the size. The constructor does all of this once; afterwards only the colours can change,
 * and a change of scheme is passed on as colorsChanged.
 */
#include "ui/skins/ButtonStyle.h"

#include "ui/skins/StyleRows.h"
#include "ui/theme/ColorStyleModel.h"

#include <optional>

namespace {

using namespace ButtonSkins;
using enum ButtonFace::Kind;
using enum ButtonStyle::IconPlacement;

/// What a row leaves out stays as the prominent button, or an earlier name, has it.
struct Row
{
    // Matched in full and with regard to case by styleRows, which takes the first match, so a
    // second row of the same name would never be used.
    const char *name;
    // Optional, because Filled is a valid choice and could not also mean that the row says
    // nothing.
    std::optional<ButtonFace::Kind> face = {};
    std::optional<ButtonSkin> skin = {};
    std::optional<int> fontSize = {};
    // Null keeps the earlier icon, so a later name can replace an icon but not take it away.
    const char *icon = nullptr;
    std::optional<ButtonStyle::IconPlacement> iconPlacement = {};
    std::optional<int> iconSize = {};
};

// The table is built at compile time, so the theme's size functions used in it must stay
// constexpr.
constexpr int CAPTION = Theme::captionSize();

// Fields go by position, and {} skips one to reach a later one. The order of the rows has no
// effect on which name wins; the order of the names in the style does.
constexpr Row ROWS[] = {
    // Forms
    {"prominent", Filled},
    {"outlined", Outlined},
    {"text", Text},
    {"quiet", Quiet},
    {"inverse", Inverse},
    {"icon", Quiet, IconButtonSkin, {}, {}, {}, 24},

    // Sizes
    {"smallButton", {}, DefaultSmallButtonSkin, CAPTION, {}, {}, 16},
    {"bigButton", {}, DefaultBigButtonSkin, Theme::titleSize()},
    {"fontSize22", {}, {}, 22},

    // Shared by several screens
    {"cancelButton", Outlined},
    {"labelButton", Text, LabelButtonSkin},
    {"transparentButton", Quiet},
    {"textInputButton", Text, TextInputButtonSkin},
    {"dropDownButton", Text, DefaultSmallButtonSkin, {}, "arrow_drop_down", Right},
    {"clearSign", Quiet, ColorImmutableIconButtonSkin, {}, "cancel", {}, 18},

    // Bars and pagers
    {"buttonBarButton", Segment, DefaultButtonBarButtonSkin},
    {"firstButtonBarButton", Outlined, DefaultButtonBarButtonSkin},
    {"middleButtonBarButton", Outlined, DefaultButtonBarButtonSkin},
    {"lastButtonBarButton", Outlined, DefaultButtonBarButtonSkin},
    {"gridButtonBarButton", Quiet, GridButtonBarButton, CAPTION},
    {"crumbsButton", Text, CrumbsButtonSkin, {}, "chevron_right", Right},
    {"backPagginationButton", Text, LabelButtonSkin, CAPTION, "chevron_left"},
    {"nextPagginationButton", Text, LabelButtonSkin, CAPTION, "chevron_right", Right},

    // Navigation panel
    {"helpButton", Inverse, NavigationToggleButtonSkin, CAPTION, "help_outline", Top, 32},
    {"homeButton", Inverse, NavigationToggleButtonSkin, CAPTION, "home", Top, 32},
    {"contactButton", Inverse, NavigationToggleButtonSkin, CAPTION, "mail_outline", Top, 32},

    // Login
    {"demoButton", {}, {}, {}, "play_circle_outline"},
    {"goToTrainingsButton", Outlined, BigGapButtonSkin, Theme::titleSize(), "psychology", {}, 40},
    {"viewDataButton", Outlined, BigGapButtonSkin, Theme::titleSize(), "insights", {}, 40},

    // Home
    {"undoButton", Text, DefaultSmallButtonSkin, {}, "undo"},

    // Training details
    {"calendarButtonBack", Text, IconButtonSkin, {}, "chevron_left", {}, 16},
    {"calendarButtonGo", Text, IconButtonSkin, {}, "chevron_right", {}, 16},
    {"backFrameButton", Text, {}, CAPTION, "chevron_left"},
    {"nextFrameButton", Text, {}, CAPTION, "chevron_right", Right},
    {"trainingDayButton", Outlined},

    // New training ID
    {"newIDPopUpButton", Filled},
};

} // namespace

ButtonStyle::ButtonStyle(const QString &styleName, QObject *parent)
    : QObject(parent)
{
    // For "text smallButton" the first row sets the face to Text, and the second sets the small
    // skin, the caption size and an icon size of 16, but leaves the face alone. For "crumbsButton
    // undoButton" the icon becomes "undo" yet stays on the right, as the second row states no
    // placement.
    for (const Row *row : styleRows(ROWS, styleName)) {
        m_face = row->face.value_or(m_face);
        m_skin = row->skin.value_or(m_skin);
        m_fontSize = row->fontSize.value_or(m_fontSize);
        m_iconPlacement = row->iconPlacement.value_or(m_iconPlacement);
        m_iconSize = row->iconSize.value_or(m_iconSize);
        if (row->icon)
            m_iconName = QLatin1StringView(row->icon);
    }
    // Only the kind of face is stored, so passing the signal on is enough to have the colours read
    // again.
    connect(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged, this, &ButtonStyle::colorsChanged);
}
