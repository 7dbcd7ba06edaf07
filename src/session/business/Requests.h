#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The data of the requests that need more than one value. Each field has the type in which it goes on the wire, and a
// null text goes as null. They are grouped as in MainDelegate.

// Signing in

struct ResetCredentialsRequest
{
    QString username;
    QString email;
    bool endUserReset = false;
};

/// Everything the training module needs to be opened in a browser.
struct TrainingAppDetails
{
    QString token;
    QString userName;
    QString password;
    QString langCode;
    QString noltServerURL;
    QString returnURL;
};

// The user's own account

struct RolePasswordRequest
{
    /// Null for the user's own role.
    QString roleId;
    QString newPassword;
};

struct FeedMessageStatusRequest
{
    double messageId = 0;
    int status = 0;
};

// Reading trainings

struct TrainingsListRequest
{
    bool getClinicsTrainings = false;
    QString searchForTraining = "";
    bool includeCanceled = false;
};

struct TreatmentInfoRequest
{
    int treatmentId = 0;
    QString userName;
};

struct SessionsRequest
{
    QString userId;
    int timeDiff = 0;
    int treatmentDay = 0;
};

struct SessionRequest
{
    QString userId;
    int sessionCounter = 0;
};

struct DoseGraphRequest
{
    QString userId;
    int sessionCounter = 0;
    /// Not sent: the server finds the exercise by its place in the day.
    int gameId = 0;
    int orderInDay = 0;
};

struct BlockGraphRequest
{
    int treatmentDay = 0;
    QString traineeUsername;
};

// Changing trainings

struct NewTrainingRequest
{
    double templateID = 0;
    double birthYear = 0;
    /// 1 to 12.
    double birthMonth = 0;
    QString gender;
    double daysPerWeek = 0;
    double timeZone = 0;
};

struct TrainingCredentialsRequest
{
    QString yearOfBirth;
    QString monthOfBirth;
    QString sex;
    int roleId = 0;
};

struct CoachForTrainingRequest
{
    double coachRoleId = 0;
    double trainingRoleId = 0;
};

struct TrainingDaysRequest
{
    int trainingRoleId = 0;
    int amountOfDaysToAdd = 0;
};

struct TrainingWeightRequest
{
    int trainingRoleId = 0;
    int weightPercent = 0;
    bool reduceWeight = false;
};

struct RemoveExerciseRequest
{
    int trainingRoleId = 0;
    int gameId = 0;
};

struct RoleTimeZoneRequest
{
    int roleId = 0;
    int timezone = 0;
};

struct TreatmentSettingRequest
{
    QString userName;
    QString setting;
    bool value = false;
};

struct ExtendTrainingRequest
{
    int roleId = 0;
    double planId = 0;
};

// Reports

struct TrendsRequest
{
    /// Not sent for the accounts, which are the top level.
    int id = 0;
    QDateTime startDate;
    QDateTime endDate;
};

// E-mail

struct TrainingPlanPdfRequest
{
    QString userName;
    bool showCheckMarks = false;
};

struct ContactFormRequest
{
    QString subject;
    QString message;
    QString replyToAddress;
};

struct EmailRequest
{
    QStringList emails;
    QString subject;
    QString message;
    QString replyToAddress;
};
