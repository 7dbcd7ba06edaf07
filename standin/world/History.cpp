/*
 * Works out a trainee's plan, scores, sessions and trials on request, storing none of them.
 * sessions() walks the trained days through playDay(), which takes the doses from plan() and has
 * play() fill in their trials, handing one clock along so that the times run on. Dice are seeded
 * with such things as the training's seed, a Topic and the day, so asking again gives the same
 * answer. Within one Dice the order of rolls matters: an added or moved roll changes those after
 * it.
 */
#include "world/History.h"

#include "world/Dice.h"
#include "world/Training.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// Keeps the rolls for different things apart.
enum Topic { DailyForm, Score, Difficulty, Habit, Play, Pace };

constexpr int TYPICAL_TRIAL_SECONDS = 24;
constexpr int ZRT_TRIALS = 6;

/// How much of the long-run gain has been reached on a day: quickly at first, then levelling out.
double progress(int day)
{
    // Day 1 gives 0 and day 12 gives 1 - 1/e, about 0.63; the result stays below 1.
    return 1 - std::exp(-(day - 1) / 11.0);
}

/// Trials follow a staircase around what the trainee can manage: up after a success, down after a miss. Some days a
/// trainee works more briskly than on others, so the same plan takes longer or shorter.
Dose play(const Training &training, int day, const PlannedDose &planned, QDateTime &clock, Dice &dice)
{
    // The divisor is seeded by the exercise alone, so an exercise is equally hard for every
    // trainee. An index of 80 over a divisor of 16 gives an ability of 5, and the first trial is
    // at 4.4.
    const double ability = History::index(training, day) / Dice{Difficulty, planned.gameId}.real(14, 20);
    const double pace = Dice{training.seed, Pace, day}.real(0.82, 1.2);
    double level = ability - 0.6;

    Dose dose;
    dose.gameId = planned.gameId;
    dose.isZrt = planned.isZrt;
    for (int count = 0; count < planned.trials; ++count) {
        Trial trial{clock, qRound((TYPICAL_TRIAL_SECONDS + dice.whole(-7, 7)) * pace), std::round(level * 10) / 10};
        // The first trial of a dose succeeds, as it starts 0.6 below the ability and the roll
        // takes off at most 0.5. A near miss leaves the level as it is.
        if (level < ability + dice.real(-0.5, 0.8)) {
            level += 0.3;
        } else if (dice.chance(0.4)) {
            trial.outcome = Trial::NearMiss;
        } else {
            trial.outcome = Trial::Miss;
            level -= 0.5;
        }
        clock = clock.addSecs(trial.seconds + dice.whole(1, 4));
        dose.trials.append(trial);
    }
    return dose;
}

/// Trainees keep to their own time of day; one who catches up on a missed day does the first of the two early.
QDateTime startOfDay(const Training &training, int day, Dice &dice)
{
    const QDate date = training.trainedDates[day - 1];
    // Days count from 1 but the list from 0, so value(day) is the date of the next day. After the
    // last day it is an invalid date, which equals no trained date.
    const bool firstOfTwo = training.trainedDates.value(day) == date;
    const int hour = firstOfTwo ? 8 : Dice{training.seed, Habit}.whole(13, 18);
    return QDateTime(date, QTime(hour, 0), Qt::UTC).addSecs(dice.whole(0, 3000));
}

void playDay(const Training &training, int day, QList<Session> &sessions)
{
    Dice dice{training.seed, Play, day};
    QDateTime clock = startOfDay(training, day, dice);
    const QList<PlannedDose> plan = History::plan(training, day);
    const bool leavesHalfWay = (day + training.seed) % 9 == 0;

    for (int position = 0; position < plan.size(); ++position) {
        const bool comesBack = leavesHalfWay && position == plan.size() / 2;
        if (comesBack)
            clock = clock.addSecs(dice.whole(30, 80) * 60);
        // The counter comes from the list shared by all days, so it runs on through the training.
        // The break falls between two sessions and is in neither one's pause.
        if (position == 0 || comesBack)
            sessions.append({static_cast<int>(sessions.size()) + 1, day, {}});

        Dose dose = play(training, day, plan[position], clock, dice);
        dose.orderInDay = position + 1;
        sessions.last().doses.append(dose);
        clock = clock.addSecs(dice.chance(0.15) ? dice.whole(150, 420) : dice.whole(10, 45));
    }
}

} // namespace

double Dose::lowestLevel() const
{
    return std::ranges::min(trials, {}, &Trial::level).level;
}

double Dose::highestLevel() const
{
    return std::ranges::max(trials, {}, &Trial::level).level;
}

double Dose::averageLevel() const
{
    const double sum = std::accumulate(trials.begin(), trials.end(), 0.0,
                                       [](double total, const Trial &trial) { return total + trial.level; });
    return std::round(sum / static_cast<double>(trials.size()) * 100) / 100;
}

int Session::activeSeconds() const
{
    int seconds = 0;
    for (const Dose &dose : doses) {
        for (const Trial &trial : dose.trials)
            seconds += trial.seconds;
    }
    return seconds;
}

int Session::pauseSeconds() const
{
    // The span runs from the first trial's start to the last one's end. Trials of 24 and 20
    // seconds with 2 between them span 46, of which 44 are active and 2 pause.
    const Trial &last = doses.last().trials.last();
    return static_cast<int>(start().secsTo(last.time)) + last.seconds - activeSeconds();
}

int History::index(const Training &training, int day)
{
    const double form = Dice{training.seed, DailyForm, day}.real(-2.5, 2.5);
    return qRound(training.firstIndex + training.indexGain * progress(day) + form);
}

int History::startIndex(const Training &training)
{
    return training.trainedDays() > 0 ? index(training, 1) : 0;
}

int History::maxIndex(const Training &training)
{
    int best = 0;
    for (int day = 1; day <= training.trainedDays(); ++day)
        best = std::max(best, index(training, day));
    return best;
}

QList<int> History::zrtDays(const Training &training)
{
    const int days = training.product->days;
    // For 25 days these are 1, 2, 10, 15, 20 and 25. Extension days are not counted in, so they
    // bring no further measurement.
    return {1, 2, days * 2 / 5, days * 3 / 5, days * 4 / 5, days};
}

QList<int> History::zrtTasks(const Training &training)
{
    QList<int> tasks{Catalogue::WORKING_MEMORY_TASK, Catalogue::INSTRUCTIONS_TASK};
    if (training.offersZrtAddUp())
        tasks.append(Catalogue::MATH_TASK);
    return tasks;
}

int History::zrtScore(const Training &training, int task, int day)
{
    // Seeded without the day, so a task keeps its baseline and rate of gain throughout; only the
    // last factor varies daily, by up to 4 percent.
    Dice talent{training.seed, Score, task};
    const double baseline = training.firstIndex * talent.real(0.22, 0.4);
    const double gain = training.indexGain / training.firstIndex * talent.real(0.7, 1.3);
    return qRound(baseline * (1 + gain * progress(day)) * Dice{training.seed, Score, task, day}.real(0.96, 1.04));
}

QList<PlannedDose> History::plan(const Training &training, int day)
{
    // The coach's changes apply to days ahead only; days already trained keep the plan they were
    // played with.
    const bool isAhead = day > training.trainedDays();
    QList<PlannedDose> doses;
    if (zrtDays(training).contains(day)) {
        const bool skipsMath = isAhead && !training.zrtAddUp;
        for (const int task : zrtTasks(training)) {
            if (task != Catalogue::MATH_TASK || !skipsMath)
                doses.append({task, ZRT_TRIALS, true});
        }
    }

    // Every fifth day one exercise leaves the programme and the next one joins it.
    const QList<int> &exercises = training.edition().exercises;
    const int minutes = training.product->sessionMinutes;
    const int count = std::clamp(minutes / 6, 3, 8);
    const int weight = isAhead ? 100 + training.weightPercent : 100;
    // Whole-number division at each step: 25 minutes give 4 exercises and 62 trials, so 15 each,
    // or 18 with a weightPercent of 20.
    const int trials = minutes * 60 / TYPICAL_TRIAL_SECONDS / count * weight / 100;
    for (int position = 0; position < count; ++position) {
        const int gameId = exercises[((day - 1) / 5 + position) % exercises.size()];
        if (!isAhead || !training.removedExercises.contains(gameId))
            doses.append({gameId, trials, false});
    }
    return doses;
}

QList<Session> History::sessions(const Training &training)
{
    QList<Session> sessions;
    for (int day = 1; day <= training.trainedDays(); ++day)
        playDay(training, day, sessions);
    return sessions;
}
