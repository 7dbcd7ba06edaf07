/*
 * Reads an exercise together with its trials through a property table whose list of trials has its
 * own converter.
 */
#include "charts/vo/SessionsVO.h"

namespace {

QList<SessionVO> extractSessions(const Value &row)
{
    QList<SessionVO> trials = BaseVO::createArray<SessionVO>(row["trials"].list());
    // The time can be tested only once the records are parsed, so the trials are created first and
    // then filtered.
    trials.removeIf([](const SessionVO &trial) { return !trial.dateTime.isValid(); });
    return trials;
}

} // namespace

const Properties &SessionsVO::properties() const
{
    static const Properties table{
        {"gameid", &SessionsVO::gameid},
        {"isZRT", &SessionsVO::isZRT},
        {"trials", &SessionsVO::trials, extractSessions},
    };
    return table;
}
