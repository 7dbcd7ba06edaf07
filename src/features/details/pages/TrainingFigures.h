#pragma once

#include <QVariantList>

class ExtendedTrainingInfo;

/// A training's figures as rows of "key" and "value", for `KeyValueList`.
namespace TrainingFigures {

/// The three tasks of the progress indicator and, where it is known, the sessions until its next measurement.
QVariantList improvements(const ExtendedTrainingInfo &info);

/// Those among all the others.
QVariantList statistics(const ExtendedTrainingInfo &info);

} // namespace TrainingFigures
