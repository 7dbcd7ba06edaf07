#pragma once

#include <QDate>
#include <QList>
#include <QString>

struct Training;

/// An organisation that coaches work for.
struct Clinic
{
    int id = 0;
    QString name;
    QString parentName;
    int idsLeft = 0; ///< How many more trainings it may start.
};

/// One role of one person. Somebody who works for several clinics has one account in each, under one user name.
struct Account
{
    enum Role { Coach = 2, Trainee = 3 };

    /// The codes of `settings`.
    enum Setting {
        Panel = 157,
        NewIds = 160,
        ResourceCentreOnly = 192,
        Reports = 193,
        FirstLoginTour = 194,
        ResourceCentre = 199,
    };

    /// The codes of `systems`.
    enum System { TrainingModule = 3, AdministrationPanel = 4 };

    /// A message that has to be confirmed after logging in.
    enum class Message { None, ThenContinue, ThenLogOut };

    int roleId = 0;
    Role role = Coach;
    Clinic *clinic = nullptr;
    Training *training = nullptr; ///< Every trainee has one.

    QString userName;
    QString password;
    QString name;
    QString email;
    QString language; ///< Empty until the first login has chosen one.
    int timeZone = 1;
    QString sex; ///< "m" or "f".
    QDate birthDate;

    QList<Setting> settings;
    QList<System> systems;
    Message message = Message::None;
    int refusalCode = 0; ///< When set, the login code that even the right password gets.
    QString purpose;     ///< When set, the account is printed at start with this text.

    int ageOn(QDate date) const
    {
        const int years = date.year() - birthDate.year();
        return birthDate.addYears(years) > date ? years - 1 : years;
    }
};
