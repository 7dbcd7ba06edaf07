/*
 * Carries the requests of the resource centre to the server, with each event bound to a command
 * that posts to one path. Most events share one command class and differ only in the path given at
 * registration, while loading the tracks and the reset have classes of their own. The reply goes
 * back through onSuccess as it came, except for the tracks, which are first built into records.
 */
#include "features/resources/business/WendrelEvents.h"

#include "session/business/BaseWendrelCommand.h"
#include "session/business/Commands.h"

namespace {

/// Loads the tracks, under the spinner until the request goes out. A reply without tracks has none.
class InitWendrelCommand final : public BaseWendrelCommand<NoData, TrackList>
{
public:
    InitWendrelCommand()
        : BaseWendrelCommand(true)
    {
    }

private:
    void execute() override
    {
        post(ServerConsts::INIT_WENDREL_URL, {{"curriculumType", "wendrel"}},
             [this](const Value &reply) { onSuccess(TrackVO::createTracks(reply["tracks"])); });
    }
};

/// Posts its fields to one path and hands the reply on.
class WendrelCommand final : public BaseWendrelCommand<Record, Value>
{
public:
    explicit WendrelCommand(QLatin1StringView path)
        : m_path(path)
    {
    }

private:
    void execute() override
    {
        post(m_path, data(), [this](const Value &reply) { onSuccess(reply); });
    }

    // A view and not a copy, so the text of the path has to outlive the command.
    QLatin1StringView m_path;
};

class DevResetCommand final : public BaseWendrelCommand<NoData, Value>
{
    void execute() override
    {
        post(ServerConsts::DEV_RESET, {}, [this](const Value &reply) { onSuccess(reply); });
    }
};

} // namespace

void registerWendrelCommands()
{
    using namespace CommandEvent;
    Commands::add<InitWendrelCommand>(INIT_WENDREL_EVENT);
    Commands::add<WendrelCommand>(VIDEO_START, ServerConsts::VIDEO_START);
    Commands::add<WendrelCommand>(VIDEO_PROGRESS, ServerConsts::VIDEO_PROGRESS);
    Commands::add<WendrelCommand>(QUIZ_START, ServerConsts::QUIZ_START);
    Commands::add<WendrelCommand>(QUESTIONNAIRE_START, ServerConsts::QUESTIONNAIRE_START);
    // Both kinds of answer go to the same path and differ in the field that the controller sends,
    // answerIndexes or answer.
    Commands::add<WendrelCommand>(OPTIONS_QUESTION_ANSWER, ServerConsts::QUESTION_ANSWER);
    Commands::add<WendrelCommand>(FREE_TEXT_QUESTION_ANSWER, ServerConsts::QUESTION_ANSWER);
    Commands::add<WendrelCommand>(MODULE_START, ServerConsts::MODULE_START);
    Commands::add<WendrelCommand>(RESOURCE_DONE, ServerConsts::RESOURCE_DONE);
    Commands::add<DevResetCommand>(DEV_RESET);
}
