/*
 * Fills the command registry that `Commands` keeps, tying each event to the code that carries it
 * out. Events that need logic of their own get a command class through `Commands::add`; the others
 * name a `MainDelegate` method, which `Commands::addRemote` wraps. The data type of an event must
 * fit its method's parameter, and an event with `NoData` needs a method without one. Two events
 * also pass a converter, which shapes the raw answer before the caller's success handler gets it.
 */
#include "session/business/RegisterCommands.h"

#include "base/util/Logger.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/business/commands/GetDosesCommand.h"
#include "session/business/commands/GetStringsCommand.h"
#include "session/business/commands/ListCommands.h"
#include "session/business/commands/LoadJSONCommand.h"

namespace {

// Runs before `onSuccess`, so the caller gets arranged lists and not the raw product array.
ProductLists readProducts(const Value &answer)
{
    return ProductLists::arrange(BaseVO::createArray<ProductVO>(answer));
}

SettingsVO readSettings(const Value &answer)
{
    const std::optional<SettingsVO> settings = BaseVO::create<SettingsVO>(answer);
    // Throwing here keeps the command from reaching `onSuccess`, and the dereference below relies
    // on it.
    if (!settings)
        throw MappingError("The answer holds no user settings.");
    Logger::logNetwork("Received user settings: " + settings->toString());
    return *settings;
}

} // namespace

void registerSessionCommands()
{
    using namespace CommandEvent;
    constexpr CommandOptions quiet{.quiet = true};

    // One event stands for the whole table, so a second call leaves every existing registration as
    // it is.
    if (Commands::isRegistered(EXECUTE_SEQUENCE)) {
        Logger::logError("Repeated command initialization... Try to reduce it.");
        return;
    }

    Commands::add<SequenceExecutionCommand>(EXECUTE_SEQUENCE);
    Commands::add<ParallelExecutionCommand>(EXECUTE_PARALLEL);
    Commands::add<LoadJSONCommand>(LOAD_JSON);
    // Spells out both options, as the `quiet` constant leaves `showPopup` at its default.
    Commands::addRemote(RENEW_TOKEN, &MainDelegate::renewToken, {.quiet = true, .showPopup = false});

    // Needs a class because it also writes the raw rows to a file once the table has been
    // delivered.
    Commands::add<GetStringsCommand>(GET_STRINGS);
    Commands::addRemote(GET_LANGUAGES, &MainDelegate::getLanguages);

    Commands::addRemote(GET_USER_SETTINGS, &MainDelegate::getUserSettings, quiet, readSettings);
    Commands::addRemote(SET_USER_NAME, &MainDelegate::setUserName, quiet);
    Commands::addRemote(SET_USER_EMAIL, &MainDelegate::setUserEmail, quiet);
    Commands::addRemote(SET_USER_LANGUAGE, &MainDelegate::setUserLanguage);
    Commands::addRemote(SET_USER_TIMEZONE, &MainDelegate::setUserTimezone, quiet);
    Commands::addRemote(SET_ROLE_PASSWORD, &MainDelegate::setRolePassword, quiet);
    // The empty braces stand for default options; they are needed because the converter comes
    // after them.
    Commands::addRemote(GET_PRODUCTS, &MainDelegate::getProducts, {}, readProducts);
    Commands::addRemote(GET_ALL_COACHES_IN_CLINIC, &MainDelegate::getAllCoachesInClinic, quiet);

    Commands::addRemote(GET_TRAININGS_LIST, &MainDelegate::getTrainingsList, quiet);
    Commands::addRemote(GET_TRAINING_DATA, &MainDelegate::getTrainingData, quiet);
    Commands::addRemote(GET_ZRT_DATA, &MainDelegate::getZRTData, quiet);
    Commands::addRemote(GET_CALENDAR_DATA, &MainDelegate::getCalendarData, quiet);
    Commands::addRemote(GET_SESSIONS_DATA, &MainDelegate::getSessionsData);
    // Needs a class because the result includes the session counter, which a converter could not
    // see: it gets only the answer.
    Commands::add<GetDosesCommand>(GET_DOSES_DATA);
    Commands::addRemote(GET_EXTENDED_PLANS, &MainDelegate::getExtendedPlans, quiet);
    Commands::addRemote(GET_TRAINING_STATUS, &MainDelegate::getTrainingStatus, quiet);
    Commands::addRemote(GET_STATUS_FOR_ADD_DAYS, &MainDelegate::getStatusForAddDays, quiet);

    Commands::addRemote(CHANGE_TRAINING_CREDENTIALS, &MainDelegate::changeTrainingCredentials, quiet);
    Commands::addRemote(SET_COACH_FOR_TRAINING, &MainDelegate::setCoachForTraining, quiet);
    Commands::addRemote(SET_TRAINING_STATUS, &MainDelegate::setTrainingStatus, quiet);
    Commands::addRemote(ADD_TRAINING_DAYS, &MainDelegate::addTrainingDays, quiet);
    Commands::addRemote(REMOVE_EXERCISE_FROM_TRAINING, &MainDelegate::removeExerciseFromTraining, quiet);
    Commands::addRemote(SET_MANDATORY_BREAK_SETTING, &MainDelegate::setMandatoryBreakSettings, quiet);
    Commands::addRemote(SET_ROLE_TIME_ZONE, &MainDelegate::setRoleTimeZone, quiet);
    Commands::addRemote(SET_TREATMENT_SETTING, &MainDelegate::setTreatmentSetting, quiet);
    Commands::addRemote(EXTEND_TRAINING, &MainDelegate::extendTraining);
}
