#pragma once

#include <QDateTime>
#include <QList>

struct Training;

/// One attempt at an exercise. Times are the trainee's wall-clock times, held as UTC so that no zone shifts them.
struct Trial
{
    enum Outcome { Success = 0, NearMiss = 1, Miss = 2 };

    QDateTime time;
    int seconds = 0;
    double level = 0;
    Outcome outcome = Success;
};

/// One exercise as it was played on one day.
struct Dose
{
    int gameId = 0;
    int orderInDay = 0;
    bool isZrt = false;
    QList<Trial> trials;

    double lowestLevel() const;
    double highestLevel() const;
    double averageLevel() const;
};

/// One login to the training module. A training day takes one, or two when the trainee left in the middle.
struct Session
{
    int counter = 0; ///< From 1, through the whole training.
    int day = 0;
    QList<Dose> doses;

    QDateTime start() const { return doses.first().trials.first().time; }
    bool hasZrt() const { return doses.first().isZrt; }
    int activeSeconds() const;
    int pauseSeconds() const;
};

/// One exercise as the plan prescribes it for one day.
struct PlannedDose
{
    int gameId = 0;
    int trials = 0;
    bool isZrt = false;
};

/// What a trainee was to do and did. Everything follows from the training's seed and its one rising curve, so lists,
/// calendars, graphs and trials agree without being stored. Days count from 1.
namespace History {

/// The working-memory index reached on a day.
int index(const Training &training, int day);
/// The index of the first days, and the best one so far; 0 before the first session.
int startIndex(const Training &training);
int maxIndex(const Training &training);

/// The days of the plan that begin with a progress measurement, and its tasks.
QList<int> zrtDays(const Training &training);
QList<int> zrtTasks(const Training &training);
int zrtScore(const Training &training, int task, int day);

QList<PlannedDose> plan(const Training &training, int day);
QList<Session> sessions(const Training &training);

} // namespace History
