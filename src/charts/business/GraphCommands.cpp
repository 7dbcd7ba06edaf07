/*
 * Binds each graph event to the delegate method that fetches its data. Where the answer alone is
 * enough, `addRemote` names the method and, if needed, a function that converts the answer. Two
 * events need values from their request in the result, so they have command classes whose answer
 * handlers combine both.
 */
#include "charts/business/GraphCommands.h"

#include "charts/business/GraphAnswers.h"
#include "session/business/Commands.h"

namespace {

/// The answer names neither exercise nor session, so the result takes them from the request.
class GetDoseGraphDataCommand final : public Command<DoseGraphRequest, DosesVO>
{
    void execute() override
    {
        // The request is read when the answer arrives, not when the call is made, so the command
        // must still exist by then.
        const auto onAnswer = [this](const Value &answer) { onSuccess(GraphAnswers::readDoses(answer, data())); };
        delegate(onAnswer).getDoseGraphData(data());
    }
};

/// Adds the session's counter to the answer.
class GetSessionGraphDataCommand final : public Command<SessionRequest, SessionGraphResult>
{
    void execute() override
    {
        // The braces fill `SessionGraphResult` in field order: the counter, then the untouched
        // answer.
        const auto onAnswer = [this](const Value &answer) { onSuccess({data().sessionCounter, answer}); };
        delegate(onAnswer).getSessionGraphData(data());
    }
};

} // namespace

void registerGraphCommands()
{
    using namespace CommandEvent;
    constexpr CommandOptions quiet{.quiet = true};

    Commands::addRemote(GET_INDEX_GRAPH_DATA, &MainDelegate::getIndexGraphData, quiet);
    Commands::addRemote(GET_TIME_GRAPH_DATA, &MainDelegate::getTimeGraphData, quiet);
    Commands::addRemote(GET_DATA_FOR_TIME_GRAPH, &MainDelegate::getDataForTimeGraph, quiet);
    // The converter's return type has to fit the result type that the event declares, here a list
    // of `GameGraphVO`.
    Commands::addRemote(GET_GAMES_GRAPH_DATA, &MainDelegate::getGamesGraphData, quiet, GraphAnswers::groupExercises);
    // The empty braces keep the default options, so unlike the other `addRemote` calls this one is
    // not marked quiet; they are needed to reach the converter parameter.
    Commands::addRemote(GET_BLOCK_GRAPH_DATA, &MainDelegate::getBlockGraphData, {}, GraphAnswers::mergeBlocks);
    Commands::add<GetDoseGraphDataCommand>(GET_DOSE_GRAPH_DATA);
    Commands::add<GetSessionGraphDataCommand>(GET_SESSION_GRAPH_DATA);
    Commands::addRemote(GET_DOSE_FOR_SESSION_GRAPH_DATA, &MainDelegate::getDoseForSessionGraphData, quiet);
}
