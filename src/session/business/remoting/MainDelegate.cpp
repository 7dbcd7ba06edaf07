/*
 * Translates typed requests into a remote method name and a list of arguments, and sends them
 * through `BaseDelegate::callMethod`. `callAsUser` uses the delegate's own gateway and adds the
 * token header if there is a token, while `callAnonymously` uses a fixed gateway and no header;
 * two methods fit neither and call `callMethod` themselves. Arguments carry no names, so their
 * order counts, and a null holds a place that has no value. The methods return nothing: the
 * outcome goes to the `Responder` given to the constructor.
 */
#include "session/business/remoting/MainDelegate.h"

#include "base/storage/CredentialsVO.h"
#include "session/consts/ServerConsts.h"
#include "session/consts/ServerGateway.h"
#include "session/util/EnvironmentUtils.h"
#include "session/vo/BaseUserVO.h"

// Server, gateway, token and responder are all set here, so the request methods take only what
// differs from call to call.
MainDelegate::MainDelegate(QString serverURL, QString gateway, std::optional<QString> token, Responder responder)
    : BaseDelegate(std::move(responder))
    , m_serverURL(std::move(serverURL))
    , m_gateway(std::move(gateway))
    , m_token(std::move(token))
{
}

QString MainDelegate::getServerGatewayURL(const QString &path) const
{
    // The parts are joined as they stand. No slash is added, so one of them must bring it.
    return m_serverURL + path;
}

Value MainDelegate::token() const
{
    // A missing token is sent as null and not left out, so that the arguments after it keep their
    // places.
    return m_token ? Value(*m_token) : Value(nullptr);
}

void MainDelegate::callAsUser(const QString &method, const ValueList &arguments) const
{
    // Only a missing token leaves the header out; a token that is present but empty still gets
    // one. Methods that do not list the token among their arguments, such as `getTrainingData`,
    // pass it on through this header alone.
    const auto header = m_token ? std::optional(RequestHeaderVO::credentials(*m_token)) : std::nullopt;
    callMethod(getServerGatewayURL(m_gateway), header, method, arguments);
}

// Leaves both `m_gateway` and `m_token` unused, so it suits calls made before there is a token.
void MainDelegate::callAnonymously(const QString &method, const ValueList &arguments) const
{
    callMethod(getServerGatewayURL(ServerGateway::NON_TOKEN_GATEWAY), std::nullopt, method, arguments);
}

// Signing in

void MainDelegate::getStrings(const QString &langCode) const
{
    callAnonymously(ServerConsts::GET_STRINGS, {langCode, ServerConsts::SYSTEM_ID});
}

void MainDelegate::getLanguages(int systemId) const
{
    // The caller chooses the system here, while `getStrings` and `getLoginInfo` send `SYSTEM_ID`.
    callAnonymously(ServerConsts::GET_LANGUAGES, {systemId});
}

void MainDelegate::getLoginInfo(const CredentialsVO &credentials, int roleId) const
{
    // User name and password go as arguments, since this call has no header. The null holds the
    // fifth place, between the role ID and the environment info.
    callAnonymously(ServerConsts::GET_LOGIN_INFO,
                    {ServerConsts::SYSTEM_ID, credentials.userName, credentials.password, roleId, nullptr,
                     EnvironmentUtils::getDefaultEnvironmentInfo().toJson()});
}

void MainDelegate::forgotResetCredentials(const ResetCredentialsRequest &request) const
{
    // Goes to the delegate's own gateway but without a header, even when there is a token, so
    // neither helper fits.
    callMethod(getServerGatewayURL(m_gateway), std::nullopt, ServerConsts::FORGOT_RESET_CREDENTIALS,
               {request.username, nullptr, request.email, request.endUserReset});
}

void MainDelegate::renewToken() const
{
    // The token travels twice, in the header and as the argument, as it does in the other user
    // calls that list `token()`.
    callAsUser(ServerConsts::RENEW_TOKEN, {token()});
}

void MainDelegate::getNoltServers() const
{
    callAnonymously(ServerConsts::GET_NOLT_SERVERS_FOR_TESTING, {});
}

void MainDelegate::getInitialTrainingData(const BaseUserVO &user) const
{
    // Gateway and token come from `user` and not from the delegate, whose own may belong to
    // another login or be missing. Only the server URL and the responder are the delegate's.
    callMethod(getServerGatewayURL(user.gatewayType()), RequestHeaderVO::credentials(user.token),
               ServerConsts::GET_INITIAL_TRAINING_DATA, {user.token});
}

void MainDelegate::getTrainingAppRedirectURL(const TrainingAppDetails &request) const
{
    // The server URL goes before the language code, the reverse of their order in
    // `TrainingAppDetails`. All six are strings, so a swap would still compile.
    callAnonymously(ServerConsts::GET_TRAINING_APP_REDIRECT_URL,
                    {request.token, request.userName, request.password, request.noltServerURL, request.langCode,
                     request.returnURL});
}

// The user's own account

void MainDelegate::getUserSettings(int roleId) const
{
    callAsUser(ServerConsts::GET_USER_SETTINGS, {token(), roleId});
}

void MainDelegate::setUserName(const QString &name) const
{
    // The name is the third of five arguments, and the nulls after it must stay to keep that
    // count.
    callAsUser(ServerConsts::SET_USER_NAME, {token(), nullptr, name, nullptr, nullptr});
}

void MainDelegate::setUserEmail(const QString &email) const
{
    callAsUser(ServerConsts::SET_USER_EMAIL, {token(), nullptr, email});
}

void MainDelegate::setUserTimezone(double timezone) const
{
    callAsUser(ServerConsts::SET_USER_TIMEZONE, {token(), nullptr, timezone});
}

void MainDelegate::setUserLanguage(const QString &langCode) const
{
    callAsUser(ServerConsts::SET_USER_LANGUAGE, {token(), nullptr, langCode});
}

void MainDelegate::setRolePassword(const RolePasswordRequest &request) const
{
    // The second place holds the role ID, and a null there means the user's own role.
    // `setUserEmail`, `setUserTimezone` and `setUserLanguage` send a null in the same place.
    callAsUser(ServerConsts::SET_ROLE_PASSWORD, {token(), request.roleId, request.newPassword});
}

void MainDelegate::getProducts() const
{
    // The flag is fixed, so a caller cannot change it.
    callAsUser(ServerConsts::GET_PRODUCTS, {token(), true});
}

void MainDelegate::getAllCoachesInClinic() const
{
    callAsUser(ServerConsts::GET_ALL_COACHES_IN_CLINIC, {token()});
}

void MainDelegate::getFeedMessages(int feedPage) const
{
    callAsUser(ServerConsts::GET_FEED_MESSAGES, {token(), nullptr, feedPage});
}

void MainDelegate::setFeedMessagesStatus(const FeedMessageStatusRequest &request) const
{
    // Takes no token argument, unlike `getFeedMessages`; the header alone carries it.
    callAsUser(ServerConsts::SET_FEED_MESSAGE_STATUS, {request.messageId, request.status});
}

// Reading trainings

void MainDelegate::getTrainingsList(const TrainingsListRequest &request) const
{
    callAsUser(ServerConsts::GET_TRAININGS_LIST,
               {token(), request.getClinicsTrainings, request.searchForTraining, request.includeCanceled});
}

void MainDelegate::getTrainingData(const QString &trainee) const
{
    // The leading `false` is fixed, and the trainee's name must stay second.
    callAsUser(ServerConsts::GET_TRAINING_DATA, {false, trainee});
}

void MainDelegate::getZRTData(const QString &userName) const
{
    callAsUser(ServerConsts::GET_ZRT_DATA, {userName});
}

void MainDelegate::getCalendarData(const QString &userName) const
{
    // The null keeps the user name in second place, as in several of the graph calls below.
    callAsUser(ServerConsts::GET_CALENDAR_DATA, {nullptr, userName});
}

void MainDelegate::getTreatmentInfo(const TreatmentInfoRequest &request) const
{
    callAsUser(ServerConsts::GET_TREATMENT_INFO, {request.treatmentId, request.userName});
}

void MainDelegate::getTrainingPlanData(const QString &userId) const
{
    callAsUser(ServerConsts::GET_TRAINING_PLAN_DATA, {nullptr, userId});
}

void MainDelegate::getExtendedPlans(double roleId) const
{
    callAsUser(ServerConsts::GET_EXTENDED_PLANS, {token(), roleId, nullptr});
}

void MainDelegate::getTrainingStatus(double roleId) const
{
    // The role ID goes as text here and in `setTrainingStatus`, while `getExtendedPlans` sends it
    // as a number. Both use `Value::toString`, so they write the same ID alike.
    callAsUser(ServerConsts::GET_TRAINING_STATUS, {Value(roleId).toString()});
}

void MainDelegate::getStatusForAddDays(int trainingRoleId) const
{
    callAsUser(ServerConsts::GET_STATUS_FOR_ADD_DAYS, {trainingRoleId});
}

void MainDelegate::getTrainingPlanCurrentWeight(double trainingRoleId) const
{
    callAsUser(ServerConsts::GET_TRAINING_PLAN_CURRENT_WEIGHT, {trainingRoleId});
}

void MainDelegate::getTreatmentIdtIsExtendedTrainingEnabled(int trainingRoleId) const
{
    // Only the third argument varies; the four flags around it are fixed.
    callAsUser(ServerConsts::GET_TREATMENTID_IS_EXTENDED_TRAINING_ENABLED, {false, false, trainingRoleId, false, true});
}

void MainDelegate::getSessionsData(const SessionsRequest &request) const
{
    // The order differs from the fields of `SessionsRequest`: user "u", time difference 60 and day
    // 5 go out as 60, null, "u", 5.
    callAsUser(ServerConsts::GET_SESSIONS, {request.timeDiff, nullptr, request.userId, request.treatmentDay});
}

void MainDelegate::getDosesData(const SessionRequest &request) const
{
    // `getSessionGraphData` and `getDoseForSessionGraphData` send the same three arguments, so
    // only the method name tells these calls apart.
    callAsUser(ServerConsts::GET_DOZES, {nullptr, request.userId, request.sessionCounter});
}

void MainDelegate::getIndexGraphData(const QString &userName) const
{
    callAsUser(ServerConsts::GET_INDEX_GRAPH_DATA, {nullptr, userName});
}

void MainDelegate::getTimeGraphData(const QString &userId) const
{
    callAsUser(ServerConsts::GET_TIME_GRAPH_DATA, {nullptr, userId});
}

void MainDelegate::getDataForTimeGraph(const QString &userId) const
{
    callAsUser(ServerConsts::GET_DATA_FOR_TIME_GRAPH, {nullptr, userId});
}

void MainDelegate::getGamesGraphData(const QString &userName) const
{
    callAsUser(ServerConsts::GET_GAMES_GRAPH_DATA, {nullptr, userName});
}

void MainDelegate::getSessionGraphData(const SessionRequest &request) const
{
    callAsUser(ServerConsts::GET_SESSION_GRAPH_DATA, {nullptr, request.userId, request.sessionCounter});
}

void MainDelegate::getDoseGraphData(const DoseGraphRequest &request) const
{
    // The place in the day goes fourth: user "u", session 4 and place 2 give null, "u", 4, 2.
    callAsUser(ServerConsts::GET_DOSE_GRAPH_DATA,
               {nullptr, request.userId, request.sessionCounter, request.orderInDay});
}

void MainDelegate::getDoseForSessionGraphData(const SessionRequest &request) const
{
    callAsUser(ServerConsts::GET_DOSE_FOR_SESSION_GRAPH_DATA, {nullptr, request.userId, request.sessionCounter});
}

void MainDelegate::getBlockGraphData(const BlockGraphRequest &request) const
{
    // The day comes first and the trainee second, with no null in front as in the other graph
    // calls.
    callAsUser(ServerConsts::GET_BLOCK_GRAPH_DATA, {request.treatmentDay, request.traineeUsername});
}

// Changing trainings

void MainDelegate::startNewTraining(const NewTrainingRequest &request) const
{
    // Fills eleven places, six of them from the request. The language text, the two zeros and the
    // last null are the same for every new training.
    callAsUser(ServerConsts::START_NEW_TRAINING,
               {token(), request.templateID, "xx-XX", request.birthYear, request.birthMonth, request.gender,
                request.daysPerWeek, 0, 0, request.timeZone, nullptr});
}

void MainDelegate::changeTrainingCredentials(const TrainingCredentialsRequest &request) const
{
    // Year and month of birth are texts here, whereas `startNewTraining` sends them as numbers.
    callAsUser(ServerConsts::CHANGE_TRAINING_CREDENTIALS,
               {token(), request.yearOfBirth, request.monthOfBirth, request.sex, request.roleId, nullptr});
}

void MainDelegate::setCoachForTraining(const CoachForTrainingRequest &request) const
{
    // Both IDs are numbers, so a swap would compile and name the coach as the training. The coach
    // goes first.
    callAsUser(ServerConsts::SET_COACH_FOR_TRAINING, {token(), request.coachRoleId, request.trainingRoleId});
}

void MainDelegate::setTrainingStatus(double roleId) const
{
    callAsUser(ServerConsts::SET_TRAINING_STATUS, {token(), Value(roleId).toString()});
}

void MainDelegate::addTrainingDays(const TrainingDaysRequest &request) const
{
    // The days go before the role ID, the reverse of the struct: 5 days for role 12 are sent as 5,
    // 12. Swapped, the call would ask for 12 days for role 5.
    callAsUser(ServerConsts::ADD_TRAINING_DAYS, {token(), request.amountOfDaysToAdd, request.trainingRoleId});
}

void MainDelegate::setTrainingWeight(const TrainingWeightRequest &request) const
{
    callAsUser(ServerConsts::SET_TRAINING_WEIGHT,
               {token(), request.trainingRoleId, request.weightPercent, request.reduceWeight});
}

void MainDelegate::removeExerciseFromTraining(const RemoveExerciseRequest &request) const
{
    callAsUser(ServerConsts::REMOVE_EXERCISE_FROM_TRAINING, {token(), request.trainingRoleId, request.gameId});
}

void MainDelegate::setMandatoryBreakSettings(int trainingRoleId) const
{
    // The value is fixed at `false`, so this method cannot send `true`.
    callAsUser(ServerConsts::SET_MANDATORY_BREAK_SETTING, {token(), trainingRoleId, false});
}

void MainDelegate::setRoleTimeZone(const RoleTimeZoneRequest &request) const
{
    callAsUser(ServerConsts::SET_ROLE_TIME_ZONE, {token(), request.roleId, request.timezone});
}

void MainDelegate::setTreatmentSetting(const TreatmentSettingRequest &request) const
{
    // Names the training by user name, where most of the neighbouring calls use a role ID.
    callAsUser(ServerConsts::SET_TREATMENT_SETTING, {token(), request.userName, request.setting, request.value});
}

void MainDelegate::extendTraining(const ExtendTrainingRequest &request) const
{
    callAsUser(ServerConsts::EXTEND_TRAINING, {token(), request.roleId, request.planId});
}

// Reports

void MainDelegate::getAccountTrendsData(const TrendsRequest &request) const
{
    // Leaves out `request.id`; the two calls below send it between the token and the dates.
    callAsUser(ServerConsts::GET_ACCOUNT_TRENDS_DATA, {token(), request.startDate, request.endDate});
}

void MainDelegate::getTrendsList(const TrendsRequest &request) const
{
    callAsUser(ServerConsts::GET_TRENDS_LIST, {token(), request.id, request.startDate, request.endDate});
}

void MainDelegate::getTrendsDetail(const TrendsRequest &request) const
{
    callAsUser(ServerConsts::GET_TRENDS_DETAIL, {token(), request.id, request.startDate, request.endDate});
}

// E-mail

void MainDelegate::getUserDetailsPDF(const Record &userDetails, const QStringList &emails) const
{
    // The addresses stay together as one list argument, so the number of arguments does not depend
    // on how many there are.
    callAsUser(ServerConsts::GET_USER_DETAILS_PDF, {token(), userDetails, emails});
}

void MainDelegate::getTrainingPlanPdf(const TrainingPlanPdfRequest &request, const QStringList &emails) const
{
    callAsUser(ServerConsts::GET_TRAINING_PLAN_PDF, {token(), request.userName, request.showCheckMarks, emails});
}

void MainDelegate::getProgressReportPdf(const QString &userName, const QStringList &emails) const
{
    callAsUser(ServerConsts::GET_PROGRESS_REPORT_PDF, {token(), userName, emails});
}

void MainDelegate::sendEmail(const EmailRequest &request) const
{
    callAsUser(ServerConsts::SEND_EMAIL,
               {token(), request.emails, request.subject, request.message, request.replyToAddress});
}

void MainDelegate::sendContactForm(const ContactFormRequest &request) const
{
    callAsUser(ServerConsts::SEND_CONTACT_FORM, {token(), request.subject, request.message, request.replyToAddress});
}

// The treatment questionnaire

void MainDelegate::getQuestionnaire() const
{
    callAsUser(ServerConsts::GET_QUESTIONNAIRE, {token()});
}

void MainDelegate::getQuestionnaireAnswers(const QString &userName) const
{
    // The token comes last here, not first as in the other calls that list it after other values
    // are added.
    callAsUser(ServerConsts::GET_QUESTIONNAIRE_ANSWERS, {userName, token()});
}

void MainDelegate::setAldovaQuestionnaireAnswer(const ValueList &answers) const
{
    // The answers are nested as one argument: two answers still make a call with two arguments,
    // not three.
    callAsUser(ServerConsts::SET_ALDOVA_QUESTIONNAIRE_ANSWER, {token(), answers});
}
