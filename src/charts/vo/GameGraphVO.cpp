/*
 * Labels the axis across with training sessions, where the base class has trials.
 */
#include "charts/vo/GameGraphVO.h"

#include "session/model/MainModel.h"

QString GameGraphVO::titleX() const
{
    return MainModel::instance()->getLocalizedString("trainingSessionAxis");
}
