#pragma once

#include "base/reflections/BaseIdVO.h"

/// Base of the records that chart one exercise. Their texts are looked up when asked for, so they follow the language.
struct ExerciseVO : BaseIdVO
{
    /// The id of a record that only fills up a row of tiles.
    static constexpr int FAKE_ITEM_ID = -1;

    /// The exercise is a task of the progress indicator.
    bool isZRT = false;

    bool isFake() const { return id == FAKE_ITEM_ID; }
    virtual int exerciseId() const { return Ecma::toInt32(id); }

    /// In upper case.
    QString gameName() const;
    /// The exercise's trials, unless a class plots something else across.
    virtual QString titleX() const;
    QString titleY() const;
    /// A picture key; empty for an exercise without a picture.
    QString gameIconClass() const;
};
