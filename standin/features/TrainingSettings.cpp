// What a coach reads and changes of one training: its status, days, switches, weight and extensions.

#include "servers/Services.h"

#include <algorithm>

namespace {

// Answered for a rejected training in place of a status, so it must not be mistaken for one of the
// Training statuses.
constexpr int NOTHING_TO_PROPOSE = 5;
// Returned as an ordinary result by setWeight, where the other setters here throw a Refusal.
constexpr int NOT_APPLIED = 102;
// The limit holds in both directions, so a stored weight lies between -30 and 30.
constexpr int MAX_WEIGHT_PERCENT = 30;

/// The code from which the app tells the change that `setStatus` would make.
Value getStatus(const Call &call)
{
    const Training &training = call.trainingOfRole(call.arg(0));
    // Tested first, because setStatus leaves a rejected training with the status Canceled, which
    // would otherwise be reported.
    if (training.rejected)
        return NOTHING_TO_PROPOSE;
    return training.status == Training::ExtendedPlus ? Training::Extended : training.status;
}

// The caller names no target status; the present one decides it. An extended training becomes
// ExtensionCompleted, an Advanced one Completed, and the remaining ones are cancelled.
Value setStatus(const Call &call)
{
    Training &training = call.trainingOfRole(call.arg(1));
    if (training.rejected || training.isCompleted())
        throw Refusal{"The status cannot be changed"};

    if (training.isExtended()) {
        training.status = Training::ExtensionCompleted;
    } else if (training.status == Training::Advanced) {
        training.status = Training::Completed;
    } else {
        // Must be read before the next line overwrites the status. A Started training is merely
        // cancelled and its id stays used, while one that reaches this branch with another status
        // is also marked as rejected and its id goes back to the clinic.
        training.rejected = training.status != Training::Started;
        training.status = Training::Canceled;
        if (training.rejected)
            ++training.coach->clinic->idsLeft;
    }
    return DONE;
}

// The limit applies to all added days together, not to each call, so every addition lowers what is
// left. A training that is not ongoing gets none.
int addableDays(const Training &training)
{
    return training.isOngoing() ? Training::MAX_ADDED_DAYS - training.addedDays : 0;
}

Value getDaysStatus(const Call &call)
{
    const Training &training = call.trainingOfRole(call.arg(0));
    return Record{{"currentStatus", training.status},
                  {"totNoOfDays", training.daysInPlan()},
                  {"daysThatCanBeAdded", addableDays(training)}};
}

Value addDays(const Call &call)
{
    Training &training = call.trainingOfRole(call.arg(2));
    const int days = call.arg(1).toInt();
    // Checks against the same figure that getDaysStatus reports. Zero days pass and change
    // nothing.
    if (days < 0 || days > addableDays(training))
        throw Refusal{"That many days cannot be added"};
    training.addedDays += days;
    return DONE;
}

Value changeCredentials(const Call &call)
{
    Account &trainee = *call.trainingOfRole(call.arg(4)).trainee;
    // Only year and month are given, so the day is always the first. A month such as 13 makes the
    // date invalid, which the check below refuses.
    const QDate birthDate(call.arg(1).toInt(), call.arg(2).toInt(), 1);
    const QString sex = call.arg(3).toString().toLower();
    // Everything is checked before either field is written, so a refused call leaves the trainee
    // as it was.
    if (!birthDate.isValid() || birthDate > call.world.today() || (sex != "m" && sex != "f"))
        throw Refusal{"Invalid birth date or sex"};
    trainee.birthDate = birthDate;
    trainee.sex = sex;
    return DONE;
}

Value setCoach(const Call &call)
{
    Training &training = call.trainingOfRole(call.arg(2));
    Account *coach = call.world.account(call.arg(1).toInt());
    // The null test has to come first, since an unknown id gives no account. The new coach must
    // belong to the clinic of the present one, so a training cannot move to another clinic this
    // way.
    if (!coach || coach->role != Account::Coach || coach->clinic != training.coach->clinic)
        throw Refusal{"No such coach in the clinic"};
    training.coach = coach;
    return DONE;
}

Value getTreatmentInfo(const Call &call)
{
    const Training &training = call.trainingNamed(call.arg(1));
    // Training days still to come, turned into calendar days for the end date below. With 25 days
    // in the plan, 10 trained and 5 sessions a week, 15 * 7 / 5 puts the end 21 days after the
    // latest date. The division rounds down. When the training is not ongoing, the end is the
    // latest date itself.
    const int daysToGo = training.isOngoing() ? training.daysInPlan() - training.trainedDays() : 0;
    return Record{{"treatmentId", training.treatmentId},
                  {"basedOnTemplate", training.product->templateId},
                  {"daysInTemplate", training.product->days},
                  {"programVersionId", training.edition().programVersion},
                  {"languageCode", training.trainee->language},
                  {"plannedNoOfSessionsPerWeek", training.sessionsPerWeek},
                  {"activationDate", onTheWire(training.startDate())},
                  {"endDate", onTheWire(training.latestDate().addDays(daysToGo * 7 / training.sessionsPerWeek))},
                  {"hasZRT", true},
                  {"hasMandatoryBreak", training.mandatoryBreak},
                  {"hasZRTAddUp", training.offersZrtAddUp()},
                  {"zrtAddUpEnabled", training.zrtAddUp},
                  {"hasForcedBreak", true},
                  {"forcedBreakEnabled", training.forcedBreak}};
}

Value setTreatmentSetting(const Call &call)
{
    Training &training = call.trainingNamed(call.arg(1));
    const QString setting = call.arg(2).toString();
    // A training that does not offer this setting falls through to the refusal, just like an
    // unknown name.
    if (setting == "ZrtAddUp" && training.offersZrtAddUp())
        training.zrtAddUp = call.arg(3).toBool();
    else if (setting == "ForcedBreak")
        training.forcedBreak = call.arg(3).toBool();
    else
        throw Refusal{"No such setting"};
    return DONE;
}

Value setMandatoryBreak(const Call &call)
{
    call.trainingOfRole(call.arg(1)).mandatoryBreak = call.arg(2).toBool();
    return DONE;
}

Value removeExercise(const Call &call)
{
    Training &training = call.trainingOfRole(call.arg(1));
    const int gameId = call.arg(2).toInt();
    // Only exercises of the training's own edition can be removed.
    if (!training.edition().exercises.contains(gameId))
        throw Refusal{"No such exercise in the training"};
    training.removedExercises.insert(gameId);
    return DONE;
}

// The result is signed, negative for a lighter plan, whereas setWeight takes the size and the
// direction as separate arguments.
Value getWeight(const Call &call)
{
    return call.trainingOfRole(call.arg(0)).weightPercent;
}

Value setWeight(const Call &call)
{
    Training &training = call.trainingOfRole(call.arg(1));
    const int percent = call.arg(2).toInt();
    if (!training.isOngoing() || percent < 0 || percent > MAX_WEIGHT_PERCENT)
        return NOT_APPLIED;
    // The last argument set to true makes the plan lighter: 20 is stored as -20, and the days
    // still ahead are then planned at 80 percent, so that a session of 30 minutes becomes 24.
    training.weightPercent = call.arg(3).toBool() ? -percent : percent;
    return DONE;
}

/// A training can be extended once, when it is finished or nearly so.
QList<ExtensionPlan> plansFor(const Training &training)
{
    // After an ordinary extension the status is Extended, which fails this test. A training with a
    // sequel keeps its status, so hasSequel has to rule it out below.
    const bool extensible = training.status == Training::Advanced || training.status == Training::Completed;
    // A copy, from which the plans that do not fit are removed; the catalogue stays whole. A plan
    // fits when it lists the training's edition.
    QList<ExtensionPlan> plans = Catalogue::EXTENSION_PLANS;
    plans.removeIf([&](const ExtensionPlan &plan) {
        return !extensible || training.hasSequel || !plan.editions.contains(&training.edition());
    });
    return plans;
}

Value getExtendedPlans(const Call &call)
{
    ValueList plans;
    for (const ExtensionPlan &plan : plansFor(call.trainingOfRole(call.arg(1))))
        plans.append(Record{{"planID", plan.id}, {"planType", plan.plus ? 2 : 0}});
    return plans;
}

/// The second training is the same trainee's, on the same product and week, under a login of its own.
Value startSequel(Training &training, World &world)
{
    // The new training brings its own trainee account with its own login, so the personal details
    // have to be copied over one by one.
    Training &sequel = world.addTraining(*training.coach, *training.product);
    sequel.status = Training::ExtendedPlus;
    sequel.sessionsPerWeek = training.sessionsPerWeek;
    Account &trainee = *sequel.trainee;
    trainee.name = training.trainee->name;
    trainee.birthDate = training.trainee->birthDate;
    trainee.sex = training.trainee->sex;
    trainee.timeZone = training.trainee->timeZone;
    trainee.language = training.trainee->language;
    // The first training keeps its status, so this flag alone stops it from being extended again.
    training.hasSequel = true;
    // The reply carries the new login, through which the second training is reached.
    return Record{{"userInfo", Record{{"userID", sequel.trainee->userName},
                                      {"passWord", sequel.trainee->password},
                                      {"productID", QString::number(sequel.edition().programVersion)}}}};
}

Value extend(const Call &call)
{
    Training &training = call.trainingOfRole(call.arg(1));
    // Held in a variable because the iterator found below points into it. Searching the offered
    // plans, not the whole catalogue, refuses a plan that exists but does not fit this training.
    const QList<ExtensionPlan> plans = plansFor(training);
    const auto plan = std::ranges::find(plans, call.arg(2).toInt(), &ExtensionPlan::id);
    if (plan == plans.end())
        throw Refusal{"The training cannot be extended with this plan"};
    // A plus plan starts a second training and answers with its login; any other plan lengthens
    // this training and answers DONE.
    if (plan->plus)
        return startSequel(training, call.world);

    training.extensionDays = plan->days;
    training.status = Training::Extended;
    return DONE;
}

void serve(Services &services)
{
    using enum Services::Access;
    services.addMethod("get_training_status", Coach, getStatus);
    services.addMethod("set_training_status", Coach, setStatus);
    services.addMethod("get_status_for_add_days", Coach, getDaysStatus);
    services.addMethod("add_training_days", Coach, addDays);
    services.addMethod("change_training_credentials", Coach, changeCredentials);
    services.addMethod("set_coach_for_training", Coach, setCoach);
    // The one method here with User access; the others, which change a training or serve the
    // coach's choices, ask for Coach.
    services.addMethod("get_treatment_info", User, getTreatmentInfo);
    services.addMethod("set_treatment_setting", Coach, setTreatmentSetting);
    services.addMethod("set_mandatory_break_setting", Coach, setMandatoryBreak);
    services.addMethod("remove_exercise_from_training", Coach, removeExercise);
    services.addMethod("get_training_plan_current_weight", Coach, getWeight);
    services.addMethod("set_training_weight", Coach, setWeight);
    services.addMethod("get_extended_plans", Coach, getExtendedPlans);
    services.addMethod("extend_training", Coach, extend);
}

const Feature feature(serve);

} // namespace
