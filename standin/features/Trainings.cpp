// A clinic's coaches, products and trainings, and one training's header.

#include "servers/Services.h"
#include "world/History.h"

#include <algorithm>

namespace {

/// What a list row and a header have in common.
Record outlineOf(const Training &training, QDate today)
{
    // The two ages differ in their reference day: one is the age today, the other the age when the
    // training started. The same program version is sent under two keys.
    return {{"roleid", training.trainee->roleId},
            {"treatmentid", training.treatmentId},
            {"age", training.trainee->ageOn(today)},
            {"ageattraining", training.trainee->ageOn(training.startDate())},
            {"gender", training.trainee->sex},
            {"coachname", training.coach->name},
            {"programversionid", training.edition().programVersion},
            {"product", training.edition().programVersion},
            {"trainingstatus", training.status},
            {"sessionlength", training.product->sessionMinutes},
            {"sessionsperweek", training.sessionsPerWeek}};
}

// Takes its first record by value, so the caller's stays unchanged. Where both have a key, the
// value from the second one wins.
Record merged(Record record, const Record &more)
{
    for (const auto &[key, value] : more)
        record.set(key, value);
    return record;
}

// Several values here also appear in getHeader under other keys, such as "traineddays" for
// "currentDay", so a change in meaning has to be made in both.
Record rowOf(const Training &training, const Call &call)
{
    return merged(outlineOf(training, call.world.today()), {{"username", training.trainee->userName},
                                                            {"parentid", training.coach->roleId},
                                                            {"traineddays", training.trainedDays()},
                                                            {"daysinplan", training.daysInPlan()},
                                                            {"startindex", History::startIndex(training)},
                                                            {"maxindex", History::maxIndex(training)},
                                                            {"referencedate", onTheWire(training.startDate())},
                                                            {"latestsyncdate", onTheWire(training.latestDate())},
                                                            {"owntraining", training.coach == call.user},
                                                            {"ongoing", training.isOngoing()},
                                                            {"completed", training.isCompleted()},
                                                            {"extended", training.isExtended() || training.hasSequel},
                                                            {"canceled", training.isCanceled()}});
}

Value getTrainings(const Call &call)
{
    const bool wholeClinic = call.arg(1).toBool();
    // Matches any part of the user name, whatever the case; an empty search lets every name
    // through.
    const QString search = call.arg(2).toString();
    const bool includeCanceled = call.arg(3).toBool();

    ValueList rows;
    for (const Training &training : call.world.trainings()) {
        // A training belongs to a clinic through its coach, so handing it to another coach with
        // setCoach also changes whose own list it appears in.
        const bool inReach = wholeClinic ? training.coach->clinic == call.user->clinic : training.coach == call.user;
        if (inReach && (includeCanceled || !training.isCanceled())
            && training.trainee->userName.contains(search, Qt::CaseInsensitive)) {
            rows.append(rowOf(training, call));
        }
    }
    return rows;
}

// Takes the same outline as a list row and adds the coach's details and the progress. The
// improvement is the highest index minus the starting one, so 80 and 95 give 15, and the day count
// is a text such as "10/25".
Value getHeader(const Call &call)
{
    const Training &training = call.trainingNamed(call.arg(1));
    const int day = training.trainedDays();
    Record header = merged(outlineOf(training, call.world.today()),
                           {{"trainingUsername", training.trainee->userName},
                            {"parentRoleid", training.coach->roleId},
                            {"parentContactName", training.coach->name},
                            {"parentOrgName", training.coach->clinic->name},
                            {"currentDay", day},
                            {"totalDaysInPlan", training.daysInPlan()},
                            {"trainedDaysCount", QString("%1/%2").arg(day).arg(training.daysInPlan())},
                            {"plannedNoOfSessionsPerWeek", training.sessionsPerWeek},
                            {"indexStart", History::startIndex(training)},
                            {"indexMax", History::maxIndex(training)},
                            {"indexImprov", History::maxIndex(training) - History::startIndex(training)},
                            {"referanceDate", onTheWire(training.startDate())}});

    const QList<int> zrtDays = History::zrtDays(training);
    // Finds the first such day strictly after the days trained, which requires the list to be in
    // ascending order. With days 5, 10 and 20 and ten days trained, the next is 20 and the header
    // says 10. Without a later day, or when the training is not ongoing, the key is left out
    // altogether.
    if (const auto next = std::ranges::upper_bound(zrtDays, day); next != zrtDays.end() && training.isOngoing())
        header.set("daysUntilNextZRT", *next - day);
    return header;
}

Value getCoaches(const Call &call)
{
    ValueList coaches;
    for (const Account &account : call.world.accounts()) {
        // Compares the clinics by identity. The calling coach is part of the list too.
        if (account.role == Account::Coach && account.clinic == call.user->clinic) {
            coaches.append(Record{{"username", account.userName},
                                  {"roleid", account.roleId},
                                  {"parentname", account.clinic->name},
                                  {"contactname", account.name}});
        }
    }
    return coaches;
}

/// The NZVO edition is not sold to clinics.
Value getProducts(const Call &call)
{
    ValueList products;
    for (const Product &product : Catalogue::PRODUCTS) {
        // Compares addresses, so a product is left out only if it points to this very catalogue
        // entry.
        if (product.edition != &Catalogue::NZVO) {
            // The quota is the clinic's number of ids left, sent as text and the same in every
            // row, since the ids are not divided among products. Rejecting a training through
            // setStatus raises it by one.
            products.append(Record{{"treatmentid", product.templateId},
                                   {"relatedtotemplateid", 0},
                                   {"programversionid", product.edition->programVersion},
                                   {"productCode", product.edition->code},
                                   {"sessionlength", product.sessionMinutes},
                                   {"daysinplan", product.days},
                                   {"languagecode", "xx-XX"},
                                   {"inheritedsetting", false},
                                   {"quota", QString::number(call.user->clinic->idsLeft)}});
        }
    }
    return products;
}

void serve(Services &services)
{
    using enum Services::Access;
    services.addMethod("get_trainings", Coach, getTrainings);
    // Open to User, unlike the three lists, which are drawn up for a coach and rely on the
    // caller's clinic or own trainings.
    services.addMethod("get_view_training_layout_training_data", User, getHeader);
    services.addMethod("get_all_coaches_in_clinic", Coach, getCoaches);
    services.addMethod("get_products", Coach, getProducts);
}

const Feature feature(serve);

} // namespace
