#pragma once

#include "ui/help/HelpDataVO.h"

#include <QList>

/// How the home screen explains itself. Bubbles follow the tiles' positions, not their kinds, and one whose tile is
/// not there is left out.
namespace HomeHelp {

/// The top left corners of what the bubbles point at, in the application's coordinates.
struct Anchors
{
    QList<QPointF> tiles;
    QPointF feedTitle;
    QPointF homeButton;
    QPointF contactButton;
    QPointF helpButton;
};

QList<HelpDataVO> getHelpForCoach(const Anchors &anchors);
QList<HelpDataVO> getHelpForTrainee(const Anchors &anchors);
QList<HelpDataVO> getFirstTimeLoginHelpForCoach(const Anchors &anchors);
QList<HelpDataVO> getFirstTimeLoginHelpForTrainee(const Anchors &anchors);

} // namespace HomeHelp
