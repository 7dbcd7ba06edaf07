/*
 * Turns calls with typed parameters into requests to remote methods of the gateway servers. The
 * public operations take plain values or request structures, while the two private call functions
 * take a method name and a loose ValueList, so the compiler checks argument types at the public
 * methods and not beyond them. The operations are const and return void: a caller learns nothing
 * from the call itself and must rely on the Responder given at construction. Server, gateway and
 * token are fixed there too, and no operation changes them, so a new token or role needs a new
 * delegate.
 */
#pragma once

#include "session/business/Requests.h"
#include "session/business/remoting/BaseDelegate.h"

#include <optional>

class BaseUserVO;
struct CredentialsVO;

/// The remote methods of the gateway servers. Each operation fixes the method's name, its gateway, and the order and
/// types of its arguments; what the fixed values among them mean is the server's business.
class MainDelegate : public BaseDelegate
{
public:
    /// `gateway` is the path of the logged-in user's role.
    MainDelegate(QString serverURL, QString gateway, std::optional<QString> token, Responder responder);

    // Signing in
    void getStrings(const QString &langCode) const;
    void getLanguages(int systemId) const;
    void getLoginInfo(const CredentialsVO &credentials, int roleId) const;
    void forgotResetCredentials(const ResetCredentialsRequest &request) const;
    void renewToken() const;
    void getNoltServers() const;
    void getInitialTrainingData(const BaseUserVO &user) const;
    void getTrainingAppRedirectURL(const TrainingAppDetails &request) const;

    // The user's own account
    void getUserSettings(int roleId) const;
    void setUserName(const QString &name) const;
    void setUserEmail(const QString &email) const;
    void setUserTimezone(double timezone) const;
    void setUserLanguage(const QString &langCode) const;
    void setRolePassword(const RolePasswordRequest &request) const;
    void getProducts() const;
    void getAllCoachesInClinic() const;
    void getFeedMessages(int feedPage) const;
    void setFeedMessagesStatus(const FeedMessageStatusRequest &request) const;

    // Reading trainings
    void getTrainingsList(const TrainingsListRequest &request) const;
    void getTrainingData(const QString &trainee) const;
    void getZRTData(const QString &userName) const;
    void getCalendarData(const QString &userName) const;
    void getTreatmentInfo(const TreatmentInfoRequest &request) const;
    // Wants a user id, while getCalendarData and getZRTData want a user name. Both are QString, so
    // the compiler accepts one in place of the other.
    void getTrainingPlanData(const QString &userId) const;
    // The id is a double here and an int in methods such as getStatusForAddDays. A double holds
    // whole numbers exactly far beyond 2147483647, the usual upper limit of an int.
    void getExtendedPlans(double roleId) const;
    void getTrainingStatus(double roleId) const;
    // A double id passed here is narrowed to int without an error: a fraction is cut off, and a
    // value outside the range of int is undefined behaviour.
    void getStatusForAddDays(int trainingRoleId) const;
    void getTrainingPlanCurrentWeight(double trainingRoleId) const;
    void getTreatmentIdtIsExtendedTrainingEnabled(int trainingRoleId) const;
    void getSessionsData(const SessionsRequest &request) const;
    void getDosesData(const SessionRequest &request) const;
    void getIndexGraphData(const QString &userName) const;
    void getTimeGraphData(const QString &userId) const;
    // Has the same signature as getTimeGraphData, so a mix-up of the two compiles.
    void getDataForTimeGraph(const QString &userId) const;
    void getGamesGraphData(const QString &userName) const;
    void getSessionGraphData(const SessionRequest &request) const;
    void getDoseGraphData(const DoseGraphRequest &request) const;
    void getDoseForSessionGraphData(const SessionRequest &request) const;
    void getBlockGraphData(const BlockGraphRequest &request) const;

    // Changing trainings
    void startNewTraining(const NewTrainingRequest &request) const;
    void changeTrainingCredentials(const TrainingCredentialsRequest &request) const;
    void setCoachForTraining(const CoachForTrainingRequest &request) const;
    // Takes the role id and no status, so the caller has no say in which status is set.
    void setTrainingStatus(double roleId) const;
    void addTrainingDays(const TrainingDaysRequest &request) const;
    void setTrainingWeight(const TrainingWeightRequest &request) const;
    void removeExerciseFromTraining(const RemoveExerciseRequest &request) const;
    void setMandatoryBreakSettings(int trainingRoleId) const;
    void setRoleTimeZone(const RoleTimeZoneRequest &request) const;
    void setTreatmentSetting(const TreatmentSettingRequest &request) const;
    void extendTraining(const ExtendTrainingRequest &request) const;

    // Reports
    void getAccountTrendsData(const TrendsRequest &request) const;
    void getTrendsList(const TrendsRequest &request) const;
    void getTrendsDetail(const TrendsRequest &request) const;

    // E-mail
    void getUserDetailsPDF(const Record &userDetails, const QStringList &emails) const;
    void getTrainingPlanPdf(const TrainingPlanPdfRequest &request, const QStringList &emails) const;
    void getProgressReportPdf(const QString &userName, const QStringList &emails) const;
    void sendEmail(const EmailRequest &request) const;
    void sendContactForm(const ContactFormRequest &request) const;

    // The treatment questionnaire
    void getQuestionnaire() const;
    void getQuestionnaireAnswers(const QString &userName) const;
    void setAldovaQuestionnaireAnswer(const ValueList &answers) const;

private:
    QString getServerGatewayURL(const QString &path) const;
    Value token() const;
    // `arguments` is positional: the order of the values carries their meaning, and a swapped pair
    // is not noticed on this side.
    void callAsUser(const QString &method, const ValueList &arguments) const;
    void callAnonymously(const QString &method, const ValueList &arguments) const;

    QString m_serverURL;
    QString m_gateway;
    // std::nullopt means that no token was given, which is not the same as an empty string.
    std::optional<QString> m_token;
};
