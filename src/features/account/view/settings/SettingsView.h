/*
 * Declares the settings screen as one object that owns its rows, icon picker and drop-downs by
 * value and lends QML pointers to them. Those pointers are constant properties, since the parts
 * live as long as the view; what changes inside a part is announced by that part. The view's own
 * values follow two signals: one for its data, and one for texts that depend on the language.
 */
#pragma once

#include "base/platform/Clock.h"
#include "features/account/view/settings/ChangeIconComponent.h"
#include "features/account/view/settings/PasswordRow.h"
#include "features/account/view/settings/UserTextRow.h"
#include "ui/view/BaseDataView.h"
#include "ui/widgets/pickers/MobileComboBox.h"

/// The screen on which the logged-in user changes their own settings. Name, address and password each wait for their
/// Save button; everything else takes effect at once.
class SettingsView : public BaseDataView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SettingsRow *nameRow READ nameRow CONSTANT)
    Q_PROPERTY(SettingsRow *emailRow READ emailRow CONSTANT)
    Q_PROPERTY(PasswordRow *passwordRow READ passwordRow CONSTANT)
    Q_PROPERTY(ChangeIconComponent *iconPicker READ iconPicker CONSTANT)
    Q_PROPERTY(MobileComboBox *langCombobox READ langCombobox CONSTANT)
    Q_PROPERTY(MobileComboBox *timeZoneCombobox READ timeZoneCombobox CONSTANT)
    Q_PROPERTY(bool emailVisible READ isEmailVisible NOTIFY changed)
    Q_PROPERTY(bool remembersPassword READ remembersPassword NOTIFY changed)
    Q_PROPERTY(QVariantList schemeColors READ schemeColors CONSTANT)
    Q_PROPERTY(int saveButtonWidth READ saveButtonWidth NOTIFY stringsChanged)
    Q_PROPERTY(QString version READ version NOTIFY stringsChanged)

public:
    SettingsView();

    SettingsRow *nameRow() { return &m_nameRow; }
    SettingsRow *emailRow() { return &m_emailRow; }
    PasswordRow *passwordRow() { return &m_passwordRow; }
    ChangeIconComponent *iconPicker() { return &m_iconPicker; }
    MobileComboBox *langCombobox() { return &m_langCombobox; }
    MobileComboBox *timeZoneCombobox() { return &m_timeZoneCombobox; }

    // Hidden only when the user may not edit the address and there is none to show. A read-only
    // address stays visible.
    bool isEmailVisible() const { return m_emailRow.isEditable() || !m_emailRow.text().isEmpty(); }
    static bool remembersPassword();
    /// The accent of each scheme on offer.
    static QVariantList schemeColors();
    // In pixels before any scaling done by the caller, and dependent on the current language,
    // hence its tie to stringsChanged.
    static int saveButtonWidth();
    static QString version();

    Q_INVOKABLE void toggleRememberPassword();
    Q_INVOKABLE static void chooseScheme(int index);
    Q_INVOKABLE void closeDropDowns();
    /// Five quick presses switch to the translators' test language.
    Q_INVOKABLE void pressHiddenTarget();

    void onViewActivate() override;
    void onViewDeactivate() override;
    void updateStrings() override;
    QList<HelpDataVO> getHelpItems() override;

signals:
    // Covers the visibility of the e-mail row and the remembered password, so it must follow a
    // change to either.
    void changed();

protected:
    void commitData() override;
    bool resetViewData() override;

private:
    void fillLanguages();
    void fillTimeZones();

    // Both text rows are set up in the constructor, which gives each its own field, check and
    // controller method.
    UserTextRow m_nameRow;
    UserTextRow m_emailRow;
    PasswordRow m_passwordRow{this};
    ChangeIconComponent m_iconPicker{this};
    MobileComboBox m_langCombobox{this};
    MobileComboBox m_timeZoneCombobox{this};
    // Quick presses in a row, not counting the one that began the run.
    int m_quickPresses = 0;
    // Empty until the first press, which therefore never counts as quick.
    std::optional<Clock::Duration> m_lastPress;
};
