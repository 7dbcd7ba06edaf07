#include "support/RequestTest.h"

#include "base/storage/FileUtil.h"
#include "base/storage/StorageManager.h"
#include "session/business/commands/LoadJSONCommand.h"
#include "session/consts/ServerConsts.h"

#include <cmath>

using namespace CommandEvent;
using testing::IsEmpty;

namespace {

class DataCommandsTest : public RequestTest
{
protected:
    // Puts one scripted answer behind the settings file, loads it and returns after the request
    // has settled. Because the calls are cleared first, a test can count the fetches made by this
    // single load.
    std::unique_ptr<Outcome<CoachVO>> loadFile(const StandIn::Script &script)
    {
        standIn.clearCalls();
        standIn.script("/clientsettings.json", script);
        auto outcome = std::make_unique<Outcome<CoachVO>>();
        LoadJSONCommand::load(ServerConsts::CLIENT_SETTINGS_URL(), outcome->handlers());
        settle();
        return outcome;
    }

    /// Whether a request sends `method` and holds the spinner.
    void expectServed(const CommandVO &request, const QString &method, bool showsSpinner)
    {
        SCOPED_TRACE(request.eventType.toStdString());
        standIn.clearCalls();
        Commands::runCommand(request);
        // The spinner has to be read before `settle()`, while the request is still under way;
        // afterwards it could already be hidden again.
        EXPECT_EQ(spinnerShown, showsSpinner);
        settle();
        // If nothing was sent, `value(0)` yields a default call, so the comparison fails instead
        // of reading past the end of the list.
        EXPECT_EQ(standIn.calls().value(0).method, method);
    }
};

} // namespace

TEST_F(DataCommandsTest, TheSampleDataArrivesAsRecords)
{
    logIn();
    const QList<TrainingVO> rows = run(GET_TRAININGS_LIST)->result;
    // The last argument is a projection: the rows are compared by `userName`, and no whole record
    // has to be built to search for.
    const auto training = std::ranges::find(rows, "trainee", &TrainingVO::userName);
    ASSERT_NE(training, rows.end());
    EXPECT_TRUE(training->ongoing);

    const std::optional<TrainingListVO> header = run(GET_TRAINING_DATA, "trainee")->result;
    ASSERT_TRUE(header);
    // The header and the list row come from two different requests but describe the same training,
    // so they are checked against each other rather than against fixed values.
    EXPECT_EQ(header->roleid, training->roleid);
    EXPECT_EQ(header->trainedDaysDisplay(), training->trainedDaysDisplay());

    // The record's role id is converted once here because the requests below take it as an
    // integer.
    const int roleId = Ecma::toInt32(training->roleid);
    EXPECT_TRUE(run(GET_USER_SETTINGS, roleId)->result.birthDate.isValid());
    EXPECT_EQ(run(GET_STATUS_FOR_ADD_DAYS, roleId)->result.value_or(DaysStatusVO()).totNoOfDays, training->daysInPlan);
    EXPECT_TRUE(run(GET_CALENDAR_DATA, "trainee")->result.value(0).startTime().isValid());
    EXPECT_FALSE(run(GET_ZRT_DATA, "trainee")->result.value(0).scores.isEmpty());
    EXPECT_FALSE(run(GET_ALL_COACHES_IN_CLINIC)->result.value(0).contactname.isEmpty());
    // NaN compares unequal even to itself, so a number that did not arrive has to be detected with
    // `std::isnan`.
    EXPECT_FALSE(std::isnan(run(GET_PRODUCTS)->result.products.value(0).treatmentID));
    EXPECT_FALSE(run(GET_LANGUAGES, 4)->result.value(0, LanguageVO()).icon().isEmpty());
    EXPECT_THAT(popups, IsEmpty());
}

// Event types with the same argument and result types can be registered for each other's methods
// without a compile error. The method name that reaches the server reveals such a mix-up.
TEST_F(DataCommandsTest, EventTypesOfTheSameShapeReachTheirOwnMethods)
{
    logIn();
    standIn.script("*", {.value = nullptr});
    expectServed(CommandVO(SET_USER_NAME), "set_role_name", false);
    expectServed(CommandVO(SET_USER_EMAIL), "set_role_email", false);
    expectServed(CommandVO(SET_USER_LANGUAGE), "set_role_languagecode", true);
    expectServed(CommandVO(SET_USER_TIMEZONE), "set_role_time_zone", false);
    expectServed(CommandVO(GET_EXTENDED_PLANS), "get_extended_plans", false);
    expectServed(CommandVO(GET_TRAINING_STATUS), "get_training_status", false);
    expectServed(CommandVO(SET_TRAINING_STATUS), "set_training_status", false);
    expectServed(CommandVO(SET_MANDATORY_BREAK_SETTING), "set_mandatory_break_setting", false);
    expectServed(CommandVO(EXTEND_TRAINING), "extend_training", true);
}

TEST_F(DataCommandsTest, NullAnswersAndNullRowsGiveNothing)
{
    logIn();
    standIn.script("*", {.value = nullptr});
    EXPECT_FALSE(run(GET_TRAINING_DATA, "u")->result);
    EXPECT_THAT(run(GET_PRODUCTS)->result.allProducts, IsEmpty());
    EXPECT_THAT(popups, IsEmpty());
    // Empty settings would wipe the user's name and address.
    EXPECT_EQ(run(GET_USER_SETTINGS)->heard, FAILED);

    // Two rows go in, one null and one real, and a single record must come out: the null row is
    // skipped, not turned into an empty coach.
    standIn.script("*", {.value = ValueList{nullptr, Record{{"username", "ann"}}}});
    EXPECT_EQ(run(GET_ALL_COACHES_IN_CLINIC)->result.size(), 1);
}

TEST_F(DataCommandsTest, DosesComeWithTheCounterTheyWereAskedFor)
{
    // The scripted answer is a bare string without a counter, so the 5 checked below can only stem
    // from the request's own arguments.
    standIn.script("get_doses", {.value = "doses"});
    const DosesResult doses = run(GET_DOSES_DATA, {"u", 5})->result;
    EXPECT_EQ(doses.result, "doses");
    EXPECT_EQ(doses.sessionCounter, 5);
}

TEST_F(DataCommandsTest, TheStringTableIsKeptAsItCameAndNeverReplacedByAnError)
{
    // The line feed tells the two uses of the table apart: the lookup gives "Good day" with a
    // space, while the stored file must still hold "Good\nday".
    const Value rows = ValueList{Record{{"name", "Gorvin_Hello"}, {"translated", "Good\nday"}}};
    standIn.script("get_string_array", {.value = rows});
    EXPECT_EQ(run(GET_STRINGS, "en-US")->result.value("Gorvin_Hello"), "Good day");

    standIn.script("get_string_array", {.errorDetails = "No table"});
    EXPECT_EQ(run(GET_STRINGS, "sv-SE")->heard, FAILED);
    // Reading the file after the failed second request shows that the error left the first table
    // in place.
    EXPECT_EQ(StorageManager::instance()->readObjectFromFile(FileUtil::storagePath("language.dat")), rows);
}

TEST_F(DataCommandsTest, AJsonFileBecomesTheRecordAskedFor)
{
    // The test clock supplies the `nocache` value: after an advance of 1234 milliseconds the query
    // reads "nocache=1234".
    clock().advance(std::chrono::milliseconds(1234));
    const auto outcome = loadFile({.body = R"({"contactname": "Åsa", "unknown": 1})"});
    EXPECT_EQ(outcome->heard, SUCCEEDED);
    EXPECT_EQ(outcome->result.contactname, "Åsa");
    EXPECT_EQ(standIn.calls().value(0).query, "nocache=1234");
}

TEST_F(DataCommandsTest, AnUnusableJsonFileIsFetchedTwiceAndFailsWithoutAPopup)
{
    // "null" and "[1]" are valid JSON but not objects, so they must fail just like a 404, a page
    // of HTML or a reported error.
    for (const StandIn::Script &script : QList<StandIn::Script>{
             {.status = 404}, {.body = "<html>"}, {.body = "null"}, {.body = "[1]"}, {.errorDetails = "No"}}) {
        EXPECT_EQ(loadFile(script)->heard, FAILED);
        EXPECT_EQ(standIn.calls("/clientsettings.json").size(), 2);
    }
    EXPECT_THAT(popups, IsEmpty());
}
