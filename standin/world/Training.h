#pragma once

#include "world/Account.h"
#include "world/Catalogue.h"

#include <QDate>
#include <QList>
#include <QSet>

/// One trainee's training. Only its outline is kept; `History` works out the sessions and trials.
struct Training
{
    /// The status codes on the wire.
    enum Status {
        Canceled = 0,
        NotStarted = 1,
        Started = 2,
        Advanced = 3, ///< Far enough along to be called completed.
        Completed = 4,
        Extended = 7,
        ExtensionCompleted = 8,
        ExtendedPlus = 9, ///< The second training that a plus extension started.
    };

    /// The most days that a coach can add to a plan.
    static constexpr int MAX_ADDED_DAYS = 10;

    int treatmentId = 0;
    int seed = 0;
    Account *trainee = nullptr;
    Account *coach = nullptr;
    const Product *product = nullptr;

    Status status = NotStarted;
    bool rejected = false; ///< Withdrawn, so that its ID went back to the clinic.
    QDate created;
    QList<QDate> trainedDates; ///< The date of day 1, day 2 and so on.
    int sessionsPerWeek = 5;
    int addedDays = 0;
    int extensionDays = 0;
    bool hasSequel = false; ///< A plus extension has started a second training.

    double firstIndex = 0; ///< Where the trainee's curve starts,
    double indexGain = 0;  ///< and how far it rises in the long run.

    // These shape the days that are still to come.
    int weightPercent = 0;
    bool mandatoryBreak = false;
    bool forcedBreak = false;
    bool zrtAddUp = true;
    QSet<int> removedExercises;

    bool questionnaireDue = false; ///< The trainee has not answered the questionnaire for this stage yet.

    const Edition &edition() const { return *product->edition; }
    int trainedDays() const { return static_cast<int>(trainedDates.size()); }
    int daysInPlan() const { return product->days + addedDays + extensionDays; }
    QDate startDate() const { return trainedDates.value(0, created); }
    QDate latestDate() const { return trainedDates.isEmpty() ? created : trainedDates.last(); }

    bool isCanceled() const { return status == Canceled; }
    bool isCompleted() const { return status == Completed || status == ExtensionCompleted; }
    bool isOngoing() const { return !isCanceled() && !isCompleted(); }
    bool isExtended() const { return status == Extended || status == ExtensionCompleted || status == ExtendedPlus; }

    /// The youngest trainees are spared the arithmetic task.
    bool offersZrtAddUp() const { return &edition() != &Catalogue::VN; }
};
