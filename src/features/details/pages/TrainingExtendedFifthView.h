/*
 * Holds the state and entry points of a settings page that QML draws. QML binds to the properties
 * and reports what the user does through the invokable methods; the private methods fill the page
 * from the training and send single settings. The plain properties share one signal, changed, so
 * one emit refreshes them together; genders follows the language instead, and weightLabels is
 * constant. Choosing and saving are separate calls: a save takes no argument and works from what
 * the page already holds.
 */
#pragma once

#include "base/reflections/Value.h"
#include "features/details/pages/BaseExtendedView.h"
#include "session/vo/SettingsVO.h"
#include "ui/widgets/inputs/NumericStepper.h"
#include "ui/widgets/pickers/MobileComboBox.h"
#include "ui/widgets/pickers/MobileDateChooser.h"

#include <QStringList>
#include <QVariantMap>

// A forward declaration is enough because the class appears here only as a returned pointer; a
// source that reaches into it needs the full header.
class CoachDataVO;

/// The coach's settings of one training. Each setting is sent on its own as soon as it is saved, and what the
/// server has not taken comes back as it was.
class TrainingExtendedFifthView : public BaseExtendedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList genders READ genders NOTIFY stringsChanged)
    Q_PROPERTY(int genderIndex MEMBER m_genderIndex NOTIFY changed)
    Q_PROPERTY(MobileDateChooser *birthdayDateChooser READ birthdayDateChooser CONSTANT)
    Q_PROPERTY(MobileComboBox *timeZoneCombobox READ timeZoneCombobox CONSTANT)
    Q_PROPERTY(MobileComboBox *trainingStatusComboBox READ trainingStatusComboBox CONSTANT)
    Q_PROPERTY(bool statusEnabled MEMBER m_statusEnabled NOTIFY changed)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY changed)
    Q_PROPERTY(QString confirmation MEMBER m_confirmation NOTIFY changed)
    Q_PROPERTY(int passwordStrength MEMBER m_passwordStrength NOTIFY changed)
    Q_PROPERTY(bool savePassEnabled MEMBER m_savePassEnabled NOTIFY changed)
    Q_PROPERTY(NumericStepper *daysStepper READ daysStepper CONSTANT)
    Q_PROPERTY(bool daysSaveEnabled MEMBER m_daysSaveEnabled NOTIFY changed)
    Q_PROPERTY(bool zrtVisible MEMBER m_zrtVisible NOTIFY changed)
    Q_PROPERTY(bool zrtChecked MEMBER m_zrtChecked NOTIFY changed)
    Q_PROPERTY(bool breaksVisible MEMBER m_breaksVisible NOTIFY changed)
    Q_PROPERTY(bool breaksChecked MEMBER m_breaksChecked NOTIFY changed)
    Q_PROPERTY(bool extensionEnabled MEMBER m_extensionEnabled NOTIFY changed)
    Q_PROPERTY(bool extensionPlusVisible MEMBER m_extensionPlusVisible NOTIFY changed)
    Q_PROPERTY(QStringList weightLabels READ weightLabels CONSTANT)
    Q_PROPERTY(int selectedWeightIndex MEMBER m_selectedWeightIndex NOTIFY changed)
    Q_PROPERTY(QString averageTimeText MEMBER m_averageTimeText NOTIFY changed)
    Q_PROPERTY(QString approximatedTimeText MEMBER m_approximatedTimeText NOTIFY changed)
    Q_PROPERTY(bool timesVisible MEMBER m_timesVisible NOTIFY changed)
    /// The label of each save button, by "gender", "birthday", "password", "days" and "weight".
    Q_PROPERTY(QVariantMap saveLabels READ saveLabels NOTIFY changed)
    Q_PROPERTY(int saveButtonWidth READ saveButtonWidth NOTIFY changed)

public:
    static constexpr QLatin1StringView ZRT_ADD_UP{"ZrtAddUp"};
    static constexpr QLatin1StringView FORCED_BREAK{"ForcedBreak"};

    TrainingExtendedFifthView();

    QStringList genders() const;
    // The widgets belong to the page. The pointer stays the same for the page's whole life, which
    // is what lets the property be CONSTANT, and it dangles once the page is gone.
    MobileDateChooser *birthdayDateChooser() { return &m_birthdayDateChooser; }
    MobileComboBox *timeZoneCombobox() { return &m_timeZoneCombobox; }
    MobileComboBox *trainingStatusComboBox() { return &m_trainingStatusComboBox; }
    NumericStepper *daysStepper() { return &m_daysStepper; }
    // The property is CONSTANT, so a binding does not read the labels again when the language
    // changes.
    static QStringList weightLabels();
    // No field holds this map, so whoever alters m_saved has to emit changed as well, or the
    // buttons keep their old labels.
    QVariantMap saveLabels() const;
    int saveButtonWidth() const;
    /// The weight that the list shows, in percent.
    int selectedWeight() const;

    // Call this before saveGender, which has no argument of its own. The password and the weight
    // work in the same two steps, whereas the two switches below carry their new value in the
    // call.
    Q_INVOKABLE void chooseGender(int index);
    Q_INVOKABLE void saveGender();
    Q_INVOKABLE void saveBirthday();
    Q_INVOKABLE void editPassword(const QString &text);
    Q_INVOKABLE void editConfirmation(const QString &text);
    Q_INVOKABLE void savePassword();
    Q_INVOKABLE void saveDays();
    Q_INVOKABLE void setZrtAddUp(bool enabled);
    Q_INVOKABLE void setForcedBreak(bool enabled);
    Q_INVOKABLE void extend();
    Q_INVOKABLE void extendPlus();
    Q_INVOKABLE void chooseWeight(int index);
    Q_INVOKABLE void saveWeight();
    /// Closes the date chooser and the two lists.
    Q_INVOKABLE void closeDropDowns();

    void updateStrings() override;
    QList<HelpDataVO> getHelpItems() override;

signals:
    void changed();

protected:
    QList<DropDown *> calloutButtons() override;

private:
    void commitData() override;
    bool resetViewData() override;

    // No field keeps the coach's data, so nothing here has to be refreshed when the model gets
    // other data.
    static CoachDataVO *coachData();
    static int roleId();
    void fillStatus();
    void fillDays();
    void fillExtensions();
    void fillTimes();
    void markSaved(const QString &button, bool saved);
    // `before` is only a reference: a callback that runs after this call has returned needs its
    // own copy.
    void sendCredentials(const QString &button, const SettingsVO &before);
    void sendZone();
    void sendStatus();
    void sendSwitch(const QString &setting, bool enabled);
    /// `undo` runs when the server refuses.
    void extendWith(double planId, bool plus, const std::function<void()> &undo = {});
    // An answer can arrive after the user has moved the list on, so what was sent is handed over
    // rather than read from m_selectedWeightIndex.
    void onWeightAnswer(int sent, int code);
    void emptyPasswordFields();

    // These are plain members that also have the page as their QObject parent. Members are
    // destroyed before the QObject base, and each leaves its parent as it goes, so the parent does
    // not delete it a second time. They must not be deleted by hand.
    MobileDateChooser m_birthdayDateChooser{this};
    MobileComboBox m_timeZoneCombobox{this};
    MobileComboBox m_trainingStatusComboBox{this};
    NumericStepper m_daysStepper{this};
    // For the MEMBER properties, a write from QML stores the value and emits changed, but runs
    // none of the methods above. An assignment in C++ emits nothing, so it needs its own emit.
    int m_genderIndex = 1;
    bool m_statusEnabled = false;
    QString m_password;
    QString m_confirmation;
    int m_passwordStrength = 0;
    bool m_savePassEnabled = true;
    bool m_daysSaveEnabled = false;
    bool m_zrtVisible = false;
    bool m_zrtChecked = false;
    bool m_breaksVisible = false;
    bool m_breaksChecked = false;
    bool m_extensionEnabled = false;
    bool m_extensionPlusVisible = false;
    int m_selectedWeightIndex = 6;
    QString m_averageTimeText;
    QString m_approximatedTimeText;
    bool m_timesVisible = false;
    QStringList m_saved; ///< The buttons that read "Saved".
};
