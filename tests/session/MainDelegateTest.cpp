/*
 * Pins down the wire format of the gateway operations: method name, argument order, credentials
 * header and path. One delegate, built with a coach's token, calls an operation, and `expectSent`
 * then waits for it and compares the single recorded call with the expected one. Each call needs
 * its check right after it, because the check clears the record for the next. Arguments are
 * positional, so nulls and constants that fill a place matter as much as the values passed in.
 */
#include "support/RequestTest.h"

#include "session/business/remoting/MainDelegate.h"
#include "session/util/EnvironmentUtils.h"

namespace {

constexpr QLatin1StringView TOKEN{"tok"};

/// A gateway path, and the token in the "Credentials" header if there is one.
struct Route
{
    QString path;
    QString token;
};

const Route AS_COACH{"/ctgw/", TOKEN};
// The token is left null, which `expectSent` takes to mean that no credentials header may be
// present.
const Route ANONYMOUS{"/ntgw/"};

class MainDelegateTest : public RequestTest
{
protected:
    // Waits for the operation just started and compares it with the expected call; the coach's
    // route is the default.
    void expectSent(const QString &method, const ValueList &arguments, const Route &route = AS_COACH)
    {
        SCOPED_TRACE(method.toStdString());
        settle();
        const QList<StandIn::Call> calls = standIn.calls();
        // Clearing comes before the assertion, which leaves this function when it fails. A wrong
        // call count then does not spill over into the next operation's check.
        standIn.clearCalls();
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].method, method);
        EXPECT_EQ(calls[0].args, Value(arguments));
        EXPECT_EQ(calls[0].path, route.path);
        // A null token expects a null header. Otherwise the token travels as the user id, together
        // with an empty password.
        EXPECT_EQ(calls[0].credentials,
                  route.token.isNull() ? Value() : Record({{"userid", route.token}, {"password", ""}}));
    }
};

} // namespace

TEST_F(MainDelegateTest, EveryOperationArrivesWithItsMethodArgumentsHeaderAndPath)
{
    // The answers do not matter here, so both handlers do nothing.
    const Responder ignore{.result = [](const Value &) {}, .fault = [](const Fault &) {}};
    const MainDelegate gateway(standIn.settings().serverUrls.first(), "ctgw/", TOKEN, ignore);

    const QString environment = EnvironmentUtils::getDefaultEnvironmentInfo().toJson();
    const QDateTime from = QDate(2016, 3, 1).startOfDay();
    const QDateTime to = from.addDays(30);
    const QStringList emails{"a@b.se", "c@d.se"};
    // The null field checks that a record is sent with its empty entries kept.
    const Record sheet{{"userName", "u"}, {"detailedInfoBody", nullptr}};
    const ValueList answers{Record{{"dataint", 3}}};
    TraineeUserVO trainee;
    // A token different from the coach's shows which of the two an operation sends.
    trainee.token = "other";

    // The 4 is added by the delegate. The call goes to the anonymous path without a header,
    // although the delegate was built with a path and a token.
    gateway.getStrings("sv-SE");
    expectSent("get_string_array", {"sv-SE", 4}, ANONYMOUS);
    gateway.getLanguages(4);
    expectSent("get_languages", {4}, ANONYMOUS);
    // The caller's 7 lands behind name and password, followed by a null and the environment as
    // JSON text.
    gateway.getLoginInfo({"ann", "pw"}, 7);
    expectSent("get_login_info", {4, "ann", "pw", 7, nullptr, environment}, ANONYMOUS);
    // This one keeps the coach's path but must carry no credentials.
    gateway.forgotResetCredentials({"ann", "a@b.se"});
    expectSent("forgot_credentials_reset_credentials", {"ann", nullptr, "a@b.se", false}, {"/ctgw/"});
    gateway.getNoltServers();
    expectSent("get_nolt_servers_for_testing", {}, ANONYMOUS);
    // The wire order differs from the order of the fields: the server URL "n" goes before the
    // language "l".
    gateway.getTrainingAppRedirectURL(
        {.token = "t", .userName = "u", .password = "p", .langCode = "l", .noltServerURL = "n", .returnURL = "r"});
    expectSent("get_redirect_url", {"t", "u", "p", "n", "l", "r"}, ANONYMOUS);
    // The trainee's own token replaces the coach's in both the argument and the header, and the
    // path changes as well.
    gateway.getInitialTrainingData(trainee);
    expectSent("get_initial_training_data", {"other"}, {"/ttgw/", "other"});
    gateway.renewToken();
    expectSent("renew_token", {TOKEN});
    gateway.getUserSettings(7);
    expectSent("get_user_settings", {TOKEN, 7});
    // The name sits third of five arguments, with nulls holding the places around it.
    gateway.setUserName("Ann");
    expectSent("set_role_name", {TOKEN, nullptr, "Ann", nullptr, nullptr});
    gateway.setUserEmail("a@b.se");
    expectSent("set_role_email", {TOKEN, nullptr, "a@b.se"});
    gateway.setUserTimezone(-5);
    expectSent("set_role_time_zone", {TOKEN, nullptr, -5});
    gateway.setUserLanguage("sv-SE");
    expectSent("set_role_languagecode", {TOKEN, nullptr, "sv-SE"});
    gateway.setRolePassword({.newPassword = "pw"});
    expectSent("set_role_password", {TOKEN, nullptr, "pw"});
    gateway.getProducts();
    expectSent("get_products", {TOKEN, true});
    gateway.getAllCoachesInClinic();
    expectSent("get_all_coaches_in_clinic", {TOKEN});
    gateway.getFeedMessages(2);
    expectSent("get_feed_messages", {TOKEN, nullptr, 2});
    // The token is missing from the arguments here but still expected in the header.
    gateway.setFeedMessagesStatus({.messageId = 9, .status = 1});
    expectSent("set_feed_message_status", {9, 1});
    // Fields left unset go out as an empty string and false, not as nulls.
    gateway.getTrainingsList({.getClinicsTrainings = true});
    expectSent("get_trainings", {TOKEN, true, "", false});
    gateway.getTrainingData("u");
    expectSent("get_view_training_layout_training_data", {false, "u"});
    gateway.getZRTData("u");
    expectSent("get_zrt_data", {"u"});
    gateway.getCalendarData("u");
    expectSent("get_calendar_data", {nullptr, "u"});
    gateway.getTreatmentInfo({.treatmentId = 3, .userName = "u"});
    expectSent("get_treatment_info", {3, "u"});
    gateway.getTrainingPlanData("u");
    expectSent("get_training_plan_data", {nullptr, "u"});
    gateway.getExtendedPlans(7);
    expectSent("get_extended_plans", {TOKEN, 7, nullptr});
    // The number is sent as text, so 12 arrives as "12".
    gateway.getTrainingStatus(12);
    expectSent("get_training_status", {"12"});
    gateway.getStatusForAddDays(7);
    expectSent("get_status_for_add_days", {7});
    gateway.getTrainingPlanCurrentWeight(7);
    expectSent("get_training_plan_current_weight", {7});
    // The id is third among fixed flags; moving it would change the meaning of the call without an
    // error on this side.
    gateway.getTreatmentIdtIsExtendedTrainingEnabled(7);
    expectSent("get_treatmentid_is_extended_training_enabled", {false, false, 7, false, true});
    // The time difference goes first and the user id third, unlike the order of the fields.
    gateway.getSessionsData({.userId = "u", .timeDiff = 60, .treatmentDay = 3});
    expectSent("get_sessions", {60, nullptr, "u", 3});
    gateway.getDosesData({"u", 5});
    expectSent("get_doses", {nullptr, "u", 5});
    gateway.getIndexGraphData("u");
    expectSent("get_index_graph_data", {nullptr, "u"});
    gateway.getTimeGraphData("u");
    expectSent("get_data_for_time_graph", {nullptr, "u"});
    // Two delegate methods share this remote method and must send identical arguments.
    gateway.getDataForTimeGraph("u");
    expectSent("get_data_for_time_graph", {nullptr, "u"});
    gateway.getGamesGraphData("u");
    expectSent("get_games_graph_data", {nullptr, "u"});
    gateway.getSessionGraphData({"u", 5});
    expectSent("get_session_graph_data", {nullptr, "u", 5});
    // The game id 17 is accepted but not sent; the order in the day follows the session counter
    // directly.
    gateway.getDoseGraphData({.userId = "u", .sessionCounter = 5, .gameId = 17, .orderInDay = 2});
    expectSent("get_dose_graph_data", {nullptr, "u", 5, 2});
    gateway.getDoseForSessionGraphData({"u", 5});
    expectSent("get_dose_graph_data_for_session", {nullptr, "u", 5});
    gateway.getBlockGraphData({3, "u"});
    expectSent("get_block_graph_data", {3, "u"});
    // The language "xx-XX", the two zeros and the final null are not set here, yet they must fill
    // their places so that the time zone stays tenth.
    gateway.startNewTraining(
        {.templateID = 40, .birthYear = 2008, .birthMonth = 12, .gender = "F", .daysPerWeek = 5, .timeZone = 1});
    expectSent("start_new_training", {TOKEN, 40, "xx-XX", 2008, 12, "F", 5, 0, 0, 1, nullptr});
    // Year and month stay strings, while the call above sends them as numbers.
    gateway.changeTrainingCredentials({.yearOfBirth = "2008", .monthOfBirth = "3", .sex = "f", .roleId = 7});
    expectSent("change_training_credentials", {TOKEN, "2008", "3", "f", 7, nullptr});
    gateway.setCoachForTraining({.coachRoleId = 2, .trainingRoleId = 7});
    expectSent("set_coach_for_training", {TOKEN, 2, 7});
    // NaN has no plain number form to compare, and the status is sent as text anyway, so "NaN" is
    // expected.
    gateway.setTrainingStatus(Ecma::NaN);
    expectSent("set_training_status", {TOKEN, "NaN"});
    // The number of days precedes the role id: 2, then 7. Swapped, both would still be valid
    // integers.
    gateway.addTrainingDays({.trainingRoleId = 7, .amountOfDaysToAdd = 2});
    expectSent("add_training_days", {TOKEN, 2, 7});
    gateway.setTrainingWeight({.trainingRoleId = 7, .weightPercent = 15, .reduceWeight = true});
    expectSent("set_training_weight", {TOKEN, 7, 15, true});
    gateway.removeExerciseFromTraining({.trainingRoleId = 7, .gameId = 17});
    expectSent("remove_exercise_from_training", {TOKEN, 7, 17});
    gateway.setMandatoryBreakSettings(7);
    expectSent("set_mandatory_break_setting", {TOKEN, 7, false});
    // Uses the same remote method as `setUserTimezone`, but with a role id where that one sends
    // null.
    gateway.setRoleTimeZone({.roleId = 7, .timezone = -5});
    expectSent("set_role_time_zone", {TOKEN, 7, -5});
    gateway.setTreatmentSetting({.userName = "u", .setting = "s", .value = true});
    expectSent("set_treatment_setting", {TOKEN, "u", "s", true});
    gateway.extendTraining({.roleId = 7, .planId = 2});
    expectSent("extend_training", {TOKEN, 7, 2});
    gateway.getAccountTrendsData({.startDate = from, .endDate = to});
    expectSent("get_account_trends_data", {TOKEN, from, to});
    // The dates must arrive as date-times equal to those passed in, behind the id.
    gateway.getTrendsList({7, from, to});
    expectSent("get_trends_list", {TOKEN, 7, from, to});
    gateway.getTrendsDetail({7, from, to});
    expectSent("get_trends_detail", {TOKEN, 7, from, to});
    gateway.getUserDetailsPDF(sheet, emails);
    expectSent("get_user_details_pdf", {TOKEN, sheet, emails});
    gateway.getTrainingPlanPdf({"u", true}, emails);
    expectSent("get_training_plan_pdf", {TOKEN, "u", true, emails});
    gateway.getProgressReportPdf("u", emails);
    expectSent("get_progress_report_pdf", {TOKEN, "u", emails});
    gateway.sendEmail({.emails = emails, .subject = "s", .message = "m", .replyToAddress = "r"});
    expectSent("send_email", {TOKEN, emails, "s", "m", "r"});
    gateway.sendContactForm({.subject = "s", .message = "m", .replyToAddress = "r"});
    expectSent("send_contact_form", {TOKEN, "s", "m", "r"});
    gateway.getQuestionnaire();
    expectSent("get_questionnaire", {TOKEN});
    // The token comes last here, after the user name.
    gateway.getQuestionnaireAnswers("u");
    expectSent("get_questionnaire_answers", {"u", TOKEN});
    // The answers travel as one nested list in the second place; they are not spread out into
    // separate arguments.
    gateway.setAldovaQuestionnaireAnswer(answers);
    expectSent("set_aldova_questionnaire_answer", {TOKEN, answers});
}
