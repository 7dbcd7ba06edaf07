#pragma once

#include <QVariantList>

class ExtendedTrainingInfo;

/// A training's figures as rows of "key" and "value", for `KeyValueList`.
namespace TrainingFigures {

/// The three tasks of the progress indicator and, where it is known, the sessions until its next measurement.
QVariantList improvements(const ExtendedTrainingInfo &info);

/// The index at the start, its best and its improvement, in whole numbers.
QVariantList indexFigures(const ExtendedTrainingInfo &info);
/// The trainee's age, their age when the training began, and the days trained.
QVariantList traineeFigures(const ExtendedTrainingInfo &info);
/// The best improvement of each task of the progress indicator.
QVariantList zrtFigures(const ExtendedTrainingInfo &info);

/// Those among all the others.
QVariantList statistics(const ExtendedTrainingInfo &info);

} // namespace TrainingFigures
