// A training's calendar, measurements and graphs: all of them views of its one history.

#include "servers/Services.h"
#include "world/History.h"

#include <QMap>

#include <algorithm>

namespace {

Value getCalendar(const Call &call)
{
    const Training &training = call.trainingNamed(call.arg(1));
    ValueList marks;
    for (const Session &session : History::sessions(training)) {
        // One mark for each session, so a day with two sessions has two. The key dates are the
        // first and the last day of the plan.
        marks.append(Record{{"startTimeISOString", wallClockText(session.start())},
                            {"treatmentDay", session.day},
                            {"timeZone", training.trainee->timeZone},
                            {"isZrtSession", session.hasZrt() ? 1 : 0},
                            {"keyDate", session.day == 1 || session.day == training.daysInPlan()},
                            {"enabled", true}});
    }
    return marks;
}

/// Measurements that are still to come are listed without scores.
Value getZrtData(const Call &call)
{
    const Training &training = call.trainingNamed(call.arg(0));
    ValueList measurements;
    for (const int day : History::zrtDays(training)) {
        const bool done = day <= training.trainedDays();
        ValueList scores;
        // A day that is still to come goes through an empty list of tasks, so its scores stay
        // empty but the field is there.
        for (const int task : done ? History::zrtTasks(training) : QList<int>())
            scores.append(
                Record{{"gameId", task}, {"score", History::zrtScore(training, task, day)}, {"enabled", true}});
        measurements.append(Record{{"day", day},
                                   {"done", done},
                                   {"hasMath", training.offersZrtAddUp()},
                                   {"scoringVersion", 2},
                                   {"scores", scores}});
    }
    return measurements;
}

Value getIndexGraph(const Call &call)
{
    const Training &training = call.trainingNamed(call.arg(1));
    ValueList days;
    for (int day = 1; day <= training.trainedDays(); ++day)
        days.append(Record{{"TrainingDay", day}, {"Index", History::index(training, day)}});
    // The days are wrapped in an outer list as its single element, so they sit one level deeper
    // than those of getTimeGraph().
    return ValueList{Value(days)};
}

double minutes(int seconds)
{
    // A tenth of a minute is 6 seconds, so this rounds to tenths: 100 seconds give 16.7, then 17,
    // then 1.7. Dividing by 6.0 rather than 6 keeps the fraction for the rounding.
    return qRound(seconds / 6.0) / 10.0;
}

// Adds up whole seconds for each day and rounds only the sums. Two sessions of 100 seconds make
// 3.3 minutes, where adding their rounded times would give 3.4.
Value getTimeGraph(const Call &call)
{
    struct Seconds
    {
        // Must start at zero, since byDay[] creates the entry when a day is first met and adds to
        // it straight away.
        int active = 0;
        int pause = 0;
    };
    // The map yields the days in ascending order whatever the order of the sessions; days without
    // a session are absent.
    QMap<int, Seconds> byDay;
    for (const Session &session : History::sessions(call.trainingNamed(call.arg(1)))) {
        byDay[session.day].active += session.activeSeconds();
        byDay[session.day].pause += session.pauseSeconds();
    }

    ValueList days;
    for (const auto &[day, seconds] : byDay.asKeyValueRange())
        days.append(
            Record{{"treatmentDay", day}, {"active", minutes(seconds.active)}, {"pause", minutes(seconds.pause)}});
    return days;
}

// The day comes from the session that holds the dose, so callers pass it in.
Record summaryOf(const Dose &dose, int day)
{
    return {{"gameID", dose.gameId},        {"treatmentDay", day},           {"orderInDay", dose.orderInDay},
            {"isZRT", dose.isZrt},          {"avgVal", dose.averageLevel()}, {"minRef", dose.lowestLevel()},
            {"maxRef", dose.highestLevel()}};
}

Value getGamesGraph(const Call &call)
{
    ValueList rows;
    for (const Session &session : History::sessions(call.trainingNamed(call.arg(1)))) {
        for (const Dose &dose : session.doses) {
            // Leaves out the ZRT doses, which getDoseSummaries() includes.
            if (!dose.isZrt)
                rows.append(summaryOf(dose, session.day));
        }
    }
    return rows;
}

ValueList trialsOf(const Dose &dose)
{
    ValueList trials;
    for (const Trial &trial : dose.trials) {
        // The size is read before the new record goes in, so the first trial gets 1. The result
        // code tells only success (1) from everything else (2), while errorLevel keeps the exact
        // outcome.
        trials.append(Record{{"gameID", dose.gameId},
                             {"isZRT", dose.isZrt},
                             {"orderInDose", trials.size() + 1},
                             {"dateTimeString", wallClockText(trial.time)},
                             {"time", trial.seconds},
                             {"trialLevel", trial.level},
                             {"errorLevel", trial.outcome},
                             {"resultCodeId", trial.outcome == Trial::Success ? 1 : 2}});
    }
    return trials;
}

Record blockOf(const Dose &dose)
{
    return {
        {"gameid", dose.gameId}, {"isZRT", dose.isZrt}, {"orderInDay", dose.orderInDay}, {"trials", trialsOf(dose)}};
}

// Filters a copy of the history; a day without sessions gives an empty list, not a refusal.
QList<Session> sessionsOfDay(const Training &training, int day)
{
    QList<Session> sessions = History::sessions(training);
    sessions.removeIf([day](const Session &session) { return session.day != day; });
    return sessions;
}

Value getBlockGraph(const Call &call)
{
    ValueList blocks;
    // Here the day is argument 0 and the user name argument 1; getSessions() takes them as
    // arguments 3 and 2. The blocks of all the day's sessions form one flat list.
    for (const Session &session : sessionsOfDay(call.trainingNamed(call.arg(1)), call.arg(0).toInt())) {
        for (const Dose &dose : session.doses)
            blocks.append(blockOf(dose));
    }
    return blocks;
}

Value getSessions(const Call &call)
{
    ValueList rows;
    for (const Session &session : sessionsOfDay(call.trainingNamed(call.arg(2)), call.arg(3).toInt())) {
        // Active time and pause are rounded separately, so sums over these rows can differ
        // slightly from getTimeGraph().
        rows.append(Record{{"sessionCounter", session.counter},
                           {"treatmentDay", session.day},
                           {"startTimeISOString", wallClockText(session.start())},
                           {"active", minutes(session.activeSeconds())},
                           {"pause", minutes(session.pauseSeconds())}});
    }
    return rows;
}

/// The methods about one session all begin with null, the user name and the session's counter.
Session sessionOf(const Call &call)
{
    const QList<Session> sessions = History::sessions(call.trainingNamed(call.arg(1)));
    const auto session = std::ranges::find(sessions, call.arg(2).toInt(), &Session::counter);
    // The refusal leaves through every method that calls this, so they can use the session without
    // a check of their own.
    if (session == sessions.end())
        throw Refusal{"No such session"};
    // Returned by value, as the list that the iterator points into ends with this function.
    return *session;
}

Value getDoseSummaries(const Call &call)
{
    const Session session = sessionOf(call);
    ValueList rows;
    for (const Dose &dose : session.doses)
        rows.append(summaryOf(dose, session.day));
    return rows;
}

Value getDosesOfSession(const Call &call)
{
    const Session session = sessionOf(call);
    ValueList blocks;
    for (const Dose &dose : session.doses)
        blocks.append(blockOf(dose));
    return blocks;
}

Value getDoseGraph(const Call &call)
{
    const Session session = sessionOf(call);
    // The argument is the dose's place in the day, not an index into the session's list. Unlike an
    // unknown session, an unknown dose gives an empty list.
    const auto dose = std::ranges::find(session.doses, call.arg(3).toInt(), &Dose::orderInDay);
    return dose != session.doses.end() ? trialsOf(*dose) : ValueList();
}

void serve(Services &services)
{
    using enum Services::Access;
    services.addMethod("get_calendar_data", User, getCalendar);
    services.addMethod("get_zrt_data", User, getZrtData);
    services.addMethod("get_index_graph_data", User, getIndexGraph);
    services.addMethod("get_data_for_time_graph", User, getTimeGraph);
    services.addMethod("get_games_graph_data", User, getGamesGraph);
    services.addMethod("get_block_graph_data", User, getBlockGraph);
    services.addMethod("get_sessions", User, getSessions);
    // This method and the next give the same answer under two names, so a change to
    // getDoseSummaries() affects both.
    services.addMethod("get_doses", User, getDoseSummaries);
    services.addMethod("get_session_graph_data", User, getDoseSummaries);
    services.addMethod("get_dose_graph_data_for_session", User, getDosesOfSession);
    services.addMethod("get_dose_graph_data", User, getDoseGraph);
}

const Feature feature(serve);

} // namespace
