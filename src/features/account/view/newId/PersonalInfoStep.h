#pragma once

#include "features/account/view/newId/WizardPage.h"
#include "ui/widgets/pickers/MapComponent.h"
#include "ui/widgets/pickers/MobileDateChooser.h"

#include <QStringList>

/// The wizard's last page: the trainee's gender, month of birth and time zone, and the button that creates the ID.
class PersonalInfoStep : public WizardPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList genders READ genders NOTIFY stringsChanged)
    Q_PROPERTY(int genderIndex READ genderIndex NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(MobileDateChooser *birthDateChooser READ birthDateChooser CONSTANT)
    Q_PROPERTY(MapComponent *map READ map CONSTANT)

public:
    PersonalInfoStep(TrainingDataVO &record, QObject *parent);

    static QStringList genders();
    int genderIndex() const;
    bool canCreate() const { return choices().hasPersonalInfo(); }
    MobileDateChooser *birthDateChooser() { return &m_birthDateChooser; }
    MapComponent *map() { return &m_map; }
    /// The trainee in a few words; empty without a month of birth.
    QString summary() const;

    /// Gives a record without a zone the coach's own, on the map too.
    void chooseDefaultTimeZone();
    Q_INVOKABLE void chooseGender(int index);
    Q_INVOKABLE void onKeyDown();

    void updateStrings() override;
    QList<HelpDataVO> getHelpItems() override;

signals:
    void createIDClicked();

private:
    void initiateViewReset();
    void focusCreateButtonOnceEnabled();

    MobileDateChooser m_birthDateChooser{this};
    MapComponent m_map{this};
    bool m_couldCreate = false;
};
