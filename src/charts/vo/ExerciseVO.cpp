/*
 * Looks up an exercise's texts and picture at each call. The number comes from the virtual
 * exerciseId(), so a subclass can take it from a field other than id.
 */
#include "charts/vo/ExerciseVO.h"

#include "session/model/MainModel.h"
#include "ui/pictures/GamesIcons.h"

QString ExerciseVO::gameName() const
{
    // Exercise 5 is looked up as "Game5", or as "ZRTGame5" when isZRT is set.
    const QString titlePrefix = isZRT ? "ZRTGame" : "Game";
    return MainModel::instance()->getLocalizedString(titlePrefix + QString::number(exerciseId())).toUpper();
}

QString ExerciseVO::titleX() const
{
    return MainModel::instance()->getLocalizedString("trials").toUpper();
}

QString ExerciseVO::titleY() const
{
    return MainModel::instance()->getLocalizedString("level");
}

QString ExerciseVO::gameIconClass() const
{
    return GamesIcons::PROVIDER_BIG(exerciseId());
}
