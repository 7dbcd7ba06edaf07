// A training's plan, day by day: the session's minutes and the trials of each exercise.

#include "servers/Services.h"
#include "world/History.h"

namespace {

/// The plan's column for the length of a session comes before the exercises'.
constexpr int SESSION_MINUTES = -1;

Value getPlan(const Call &call)
{
    const Training &training = call.trainingNamed(call.arg(1));
    ValueList days;
    for (int day = 1; day <= training.daysInPlan(); ++day) {
        const bool isAhead = day > training.trainedDays();
        const int weight = isAhead ? 100 + training.weightPercent : 100;
        ValueList tasks{Record{{"id", SESSION_MINUTES}, {"value", training.product->sessionMinutes * weight / 100}}};
        for (const PlannedDose &dose : History::plan(training, day))
            tasks.append(Record{{"id", dose.gameId}, {"value", dose.trials}});
        days.append(Record{{"day", day}, {"tasks", tasks}});
    }
    return days;
}

void serve(Services &services)
{
    services.addMethod("get_training_plan_data", Services::Access::User, getPlan);
}

const Feature feature(serve);

} // namespace
