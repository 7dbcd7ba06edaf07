#pragma once

#include "features/account/view/newId/WizardPage.h"

#include <QStringList>

/// The wizard's second page: the length of a session, the days in a week, and the end date that follows from them.
class SettingsStep : public WizardPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList lengths READ lengths NOTIFY stringsChanged)
    Q_PROPERTY(QStringList frequencies READ frequencies NOTIFY stringsChanged)
    Q_PROPERTY(int lengthIndex READ lengthIndex NOTIFY changed)
    Q_PROPERTY(int frequencyIndex READ frequencyIndex NOTIFY changed)
    Q_PROPERTY(QString estimatedEndDate READ estimatedEndDate NOTIFY changed)

public:
    SettingsStep(TrainingDataVO &record, QObject *parent);

    static QStringList lengths();
    static QStringList frequencies();
    int lengthIndex() const;
    int frequencyIndex() const;
    QString estimatedEndDate() const;
    /// The schedule in a few words; empty before a product is chosen.
    QString summary() const;

    /// Puts the first schedule that the record's product offers into the record.
    void chooseDefaults();
    Q_INVOKABLE void chooseLength(int index);
    Q_INVOKABLE void chooseFrequency(int index);

    QList<HelpDataVO> getHelpItems() override;
};
