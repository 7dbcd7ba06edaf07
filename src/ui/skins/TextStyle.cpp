/*
 * Builds the look of a text by laying the table rows of its style names over the defaults, in the
 * order in which the names are given. A row changes only the colour, size or weight that it
 * states. Size and weight are settled in the constructor, while the colour is kept as a function,
 * so that it can follow a change of scheme.
 */
#include "ui/skins/TextStyle.h"

#include "ui/skins/StyleRows.h"
#include "ui/theme/ColorStyleModel.h"

#include <optional>

namespace {

/// What a row leaves out stays as the body text, or an earlier name, has it.
struct Row
{
    // Names are looked up in this table alone. "fontSize22" and "quiet" are button styles too, but
    // with rows of their own there.
    const char *name;
    // A function and not a colour, as the table is built at compile time and the colour depends on
    // the scheme in force.
    QColor (*color)() = nullptr;
    std::optional<int> size = {};
    // The rows state only DemiBold or Bold, so no later name can bring a heavier text back to
    // normal weight.
    std::optional<QFont::Weight> weight = {};
};

// These have to be compile-time constants for the table below, so the sizes cannot depend on
// anything known only at run time.
constexpr int HEADING = Theme::headingSize();
constexpr int TITLE = Theme::titleSize();
constexpr int BODY = Theme::bodySize();
constexpr int CAPTION = Theme::captionSize();

// Rows that leave out the colour, such as "caption" and "axis", are meant for combining:
// "errorLabel caption" is small and keeps the error colour, whereas "errorLabel descriptionLabel"
// loses it.
constexpr Row ROWS[] = {
    // Roles
    {"heading", Theme::strongText, HEADING},
    {"title", Theme::strongText, TITLE},
    {"body", Theme::text, BODY},
    {"value", Theme::strongText},
    {"strong", Theme::strongText, {}, QFont::DemiBold},
    {"caption", {}, CAPTION},
    {"axis", {}, Theme::axisSize()},
    {"accent", Theme::accent},
    {"quiet", Theme::quietText},
    {"inverse", Theme::textOnAccent},

    // Shared by several screens
    {"headerLabel", Theme::strongText, HEADING},
    {"titleLabel", Theme::strongText, TITLE},
    {"descriptionLabel", Theme::text, CAPTION},
    {"disabledLabel", Theme::quietText, CAPTION},
    {"errorLabel", Theme::error},
    {"fontSize22", {}, 22},

    // Help
    {"helpDataHeader", Theme::accentOnVeil, HEADING},
    {"helpDataText", Theme::textOnAccent},

    // Login
    {"loginLabel", Theme::text, CAPTION},
    {"loginErrorLabel", {}, CAPTION, QFont::DemiBold},
    {"forgotPassHeader", Theme::strongText, TITLE},
    {"webOrTraining", Theme::strongText, TITLE},
    {"loginBlockingNotificationHeaderLabel", Theme::strongText, TITLE},
    {"loginBlockingNotificationDescriptionLabel", Theme::text},

    // Home and reports
    {"companyLabel", Theme::text},
    {"notificationHeaderLabel", Theme::strongText, BODY, QFont::DemiBold},
    {"reportCalendarText", Theme::text, CAPTION},
    {"reportCalendarValue", Theme::accent},
    {"detailsValue", Theme::accent, BODY, QFont::DemiBold},
    {"detailsText", Theme::strongText, CAPTION},
    {"detailedLabelText", Theme::accent},
    {"detailedLabelValue", Theme::strongText},

    // Charts and training details
    {"graphHeader", Theme::accent, BODY, QFont::DemiBold},
    {"graphPopupHeader", Theme::accent, TITLE},
    {"chartSelectedItemPopupTitle", Theme::accent, CAPTION, QFont::DemiBold},
    {"rangeLabel", Theme::accent},
    {"sessionIconTextStyle", Theme::accent, CAPTION},
    {"newDesignLabel", Theme::accent, BODY, QFont::DemiBold},
    {"calendarNumbers", Theme::strongText, CAPTION},
    {"calendarNumbersMultipleSessions", Theme::strongText, CAPTION, QFont::Bold},
    {"calendarDisabledNumbers", Theme::rule, CAPTION},
    {"calendarDatesTextField", Theme::deepAccent, Theme::axisSize()},

    // Settings
    {"settingsLabel", Theme::text, 14, QFont::Bold},
    {"settingsHeading", Theme::text, 27},
    // New training ID
    {"productName", Theme::accent, TITLE},
    {"stepIndexName", Theme::tint, CAPTION},
    {"wizardIndexLabel", Theme::accent, TITLE, QFont::DemiBold},
    {"wizardValueLabel", Theme::accent, 22},

    // Resource centre
    {"questionnaireHeader", Theme::accent, TITLE},
};

} // namespace

TextStyle::TextStyle(const QString &styleName, QObject *parent)
    : QObject(parent)
{
    // For "title strong caption" the size goes from TITLE to CAPTION, the weight becomes DemiBold
    // and stays so, and the colour is strongText throughout. An unknown name is warned about and
    // changes nothing.
    for (const Row *row : styleRows(ROWS, styleName)) {
        m_size = row->size.value_or(m_size);
        m_weight = row->weight.value_or(m_weight);
        // Null means that the row has no say in the colour. Without this test "caption" would wipe
        // out the function set before it.
        if (row->color)
            m_color = row->color;
    }
    // Size and weight do not depend on the scheme, so the colour is all that has to be announced.
    // As this style is the receiver, the connection ends with it.
    connect(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged, this, &TextStyle::colorChanged);
}
