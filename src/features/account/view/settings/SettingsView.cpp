/*
 * Fills the settings screen from the current user, the permission template and the lists of
 * languages and time zones, and passes what is changed here to SettingsController. commitData()
 * brings the rows, the icon and both drop-downs up to date, and resetViewData() does the same
 * instead of emptying them. The drop-downs and the icon picker reach the controller through
 * connections made in the constructor, while each row saves itself. The time zones are also
 * refilled on their own when their list changes.
 */
#include "features/account/view/settings/SettingsView.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/util/StringUtil.h"
#include "features/account/TestLanguage.h"
#include "session/model/MainModel.h"
#include "session/model/PermissionsModel.h"
#include "session/util/SavedCredentials.h"
#include "ui/theme/ColorStyles.h"

#include <QBuffer>
#include <QColor>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// A press counts as quick if it comes less than this after the one before; a gap of exactly one
// second is too long.
constexpr auto QUICK_PRESS = 1000ms;
constexpr int PRESSES_AFTER_THE_FIRST = 4;

constexpr int SAVE_LETTER_WIDTH = 10;
constexpr int SAVE_PADDING = 20;
constexpr int SAVE_MIN_WIDTH = 85;
constexpr int SAVE_MAX_WIDTH = 115;

constexpr double HELP_GAP = 18;
constexpr double HELP_WIDTH = 250;

constexpr UserTextRow::Setting NAME{&BaseUserVO::name, [](const QString &text) { return !text.isEmpty(); },
                                    &SettingsController::changeUserName};
constexpr UserTextRow::Setting EMAIL{&BaseUserVO::email, StringUtil::isValidEmail,
                                     &SettingsController::changeUserEmail};

QByteArray toPng(const QImage &image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

SettingsView::SettingsView()
    : m_nameRow(NAME, this)
    , m_emailRow(EMAIL, this)
{
    SettingsController *controller = SettingsController::instance();
    connect(&m_iconPicker, &ChangeIconComponent::changeIcon, controller,
            [controller](const QImage &icon) { controller->setCustomUserIcon(toPng(icon)); });
    connect(&m_iconPicker, &ChangeIconComponent::deleteIcon, controller, &SettingsController::setDefaultUserIcon);
    // The choice is sent when the list closes, not while the user moves through it. A list without
    // a selection sends nothing.
    connect(&m_langCombobox, &DropDown::close, this, [this, controller] {
        if (m_langCombobox.selectedItem())
            controller->changeUserLanguage(m_langCombobox.selectedData().toString());
    });
    connect(&m_timeZoneCombobox, &DropDown::close, this, [this, controller] {
        if (m_timeZoneCombobox.selectedItem())
            controller->changeUserTimezone(m_timeZoneCombobox.selectedData().toInt());
    });
    connect(MainModel::instance(), &MainModel::timeZonesChange, this, &SettingsView::fillTimeZones);
    // The qualified name shows that this class's version runs: during construction a subclass's
    // override could not be reached.
    SettingsView::updateStrings();
}

bool SettingsView::remembersPassword()
{
    return MainModel::instance()->credentials().save;
}

QVariantList SettingsView::schemeColors()
{
    QVariantList colors;
    for (const ColorStyleVO &scheme : ColorStyles::PROVIDER)
        colors.append(QColor(scheme.primaryColor));
    return colors;
}

int SettingsView::saveButtonWidth()
{
    // Estimates the width from the length of the translation. Four letters give 4 * 10 + 20 = 60,
    // raised to 85; eight give 100; ten give 120, cut to 115.
    const int letters = int(MainModel::localized("Save").toUpper().size());
    return std::clamp(letters * SAVE_LETTER_WIDTH + SAVE_PADDING, SAVE_MIN_WIDTH, SAVE_MAX_WIDTH);
}

QString SettingsView::version()
{
    return MainModel::localized(AppConsts::IS_MOBILE() ? "AldovaMobileVersion" : "AldovaWebVersion")
           + AppConsts::APP_VERSION;
}

void SettingsView::toggleRememberPassword()
{
    SavedCredentials::saveCreds(!remembersPassword());
    emit changed();
}

void SettingsView::chooseScheme(int index)
{
    // The index is a position in the same list that schemeColors() walks, so both must keep its
    // order.
    SettingsController::instance()->changeColorScheme(ColorStyles::PROVIDER.at(std::size_t(index)));
}

void SettingsView::closeDropDowns()
{
    m_langCombobox.closeDropDown();
    m_timeZoneCombobox.closeDropDown();
}

void SettingsView::pressHiddenTarget()
{
    const Clock::Duration now = Clock::instance()->elapsed();
    const auto previous = std::exchange(m_lastPress, now);
    // Presses at 0, 0.5, 1, 1.5 and 2 seconds count 0, 1, 2, 3 and 4, and the last one switches
    // the language. A slow press starts again at 0.
    m_quickPresses = previous && now - *previous < QUICK_PRESS ? m_quickPresses + 1 : 0;
    // Tested for equality, so that a sixth quick press, which counts 5, does not switch again.
    if (m_quickPresses == PRESSES_AFTER_THE_FIRST) {
        SettingsController::instance()->changeUserLanguage(TEST_LANGUAGE_CODE);
        // With nothing selected, closing the list later sends no language that would replace the
        // test one.
        m_langCombobox.setSelectedItem(std::nullopt);
    }
}

void SettingsView::onViewActivate()
{
    BaseDataView::onViewActivate();
    show();
}

void SettingsView::onViewDeactivate()
{
    BaseDataView::onViewDeactivate();
    hide();
}

void SettingsView::updateStrings()
{
    m_langCombobox.setTitle(MainModel::localized("UserSettingsLanguage"));
    m_timeZoneCombobox.setTitle(MainModel::localized("UserSettingsTimeZone"));
    // The list names its type because the rows' pointers differ in type and could not be deduced
    // as one.
    for (SettingsRow *row : std::initializer_list<SettingsRow *>{&m_nameRow, &m_emailRow, &m_passwordRow})
        row->setSaved(false);
    BaseDataView::updateStrings();
}

QList<HelpDataVO> SettingsView::getHelpItems()
{
    return {{.header = MainModel::localized("SettingsHelpHeader"),
             .helpText = MainModel::localized("SettingsHelpText"),
             .labelX = helpRect("settingsHeader").left(),
             .labelY = helpRect("screenHeading").bottom() + HELP_GAP * StyleConst::getContentScale(),
             .labelWidth = HELP_WIDTH}};
}

void SettingsView::commitData()
{
    const AppCorePermissions &may = PermissionsModel::instance()->currentTemplate().core;
    const auto user = MainModel::instance()->user();
    // Filling a text row puts the stored value back, so an edit that was not saved is lost here.
    m_nameRow.fill(may.changeName);
    m_emailRow.fill(may.changeEmail);
    m_passwordRow.fill(may.changePass);
    m_iconPicker.setIcon(user ? user->image() : QImage());
    fillLanguages();
    fillTimeZones();
    // Needed after the rows are filled, because the visibility of the e-mail row depends on its
    // text and permission.
    emit changed();
}

bool SettingsView::resetViewData()
{
    commitData();
    return true;
}

void SettingsView::fillLanguages()
{
    const auto user = MainModel::instance()->user();
    QList<ComboItem> items;
    for (const LanguageVO &language : MainModel::instance()->langs())
        items.append({language.langName, language.langCode, language.icon()});
    m_langCombobox.setDataProvider(items);
    // A missing user or language gives an empty value, so that no language is picked on their
    // behalf.
    m_langCombobox.setSelectedData(user && user->language() ? Value(user->language()->langCode) : Value());
}

void SettingsView::fillTimeZones()
{
    const auto user = MainModel::instance()->user();
    QList<ComboItem> items;
    for (const TimeZoneVO &zone : MainModel::instance()->timeZones())
        items.append({.label = zone.toString(), .data = zone.id});
    m_timeZoneCombobox.setDataProvider(items);
    m_timeZoneCombobox.setSelectedData(user ? Value(user->timeZoneId) : Value());
}
