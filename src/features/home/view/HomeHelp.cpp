/*
 * Builds the explanatory bubbles of the home screen from localized texts and the anchors it is
 * given. The help lists shift their anchors into the overlay's coordinates and choose tiles by
 * position, while the first-login tour uses the anchors as they are and puts the tiles between an
 * introduction and the navigation buttons. Both compare tile positions with the number of anchors,
 * so a user with fewer tiles gets fewer bubbles.
 */
#include "features/home/view/HomeHelp.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "session/model/MainModel.h"
#include "ui/pictures/AssetConsts.h"

namespace HomeHelp {
namespace {

constexpr QPointF TILE_PADDING{-15, -12};
constexpr QPointF BUTTON_PADDING{-25, -35};
constexpr QPointF FEED_PADDING{-10, -80};
/// The help overlay begins to the right of the navigation panel; the tour covers it.
constexpr QPointF OVERLAY_ORIGIN{AppConsts::NAVIGATION_PANEL_WIDTH, 0};

HelpDataVO bubble(const QString &headerKey, const QString &textKey)
{
    const MainModel *model = MainModel::instance();
    return {.header = model->getLocalizedString(headerKey), .helpText = model->getLocalizedString(textKey)};
}

// Works on its own copy of the bubble, so calls can be nested around a freshly built one.
HelpDataVO at(HelpDataVO bubble, QPointF corner, QPointF padding)
{
    bubble.circleX = corner.x();
    bubble.circleY = corner.y();
    bubble.paddingLeft = padding.x();
    bubble.paddingTop = padding.y();
    return bubble;
}

/// For each tile position, what follows "HomeHelpHeader" and "HomeHelpText" in its keys.
QList<HelpDataVO> tileHelp(const Anchors &anchors, const QList<std::pair<int, QString>> &suffixes)
{
    QList<HelpDataVO> bubbles;
    for (const auto &[tile, suffix] : suffixes) {
        // With four tiles, a coach's positions 0, 1 and 3 get a bubble and position 4 is skipped.
        if (tile < anchors.tiles.size()) {
            bubbles.append(at(bubble("HomeHelpHeader" + suffix, "HomeHelpText" + suffix),
                              anchors.tiles.at(tile) - OVERLAY_ORIGIN, TILE_PADDING));
        }
    }
    return bubbles;
}

HelpDataVO feedHelp(const Anchors &anchors)
{
    HelpDataVO feed = at(bubble("HomeHelpHeader4", "HomeHelpText4"), anchors.feedTitle - OVERLAY_ORIGIN, FEED_PADDING);
    feed.labelWidth = 205;
    // Reads the circle's position, so the corner must have been set by then. At a content scale of
    // 2 the label sits 540 below the circle.
    feed.labelY = feed.circlePosition().y() + 270 * StyleConst::getContentScale();
    return feed;
}

/// `tileNames` name the first tiles within their keys.
QList<HelpDataVO> tour(const Anchors &anchors, const QString &role, const QStringList &tileNames)
{
    const QString prefix = "FirstTimeLogin";
    const auto item = [&](const QString &name) {
        // For a coach's home button the keys are "FirstTimeLoginCoachHomeItemHeader" and
        // "FirstTimeLoginCoachHomeItemText".
        return bubble(prefix + name + "ItemHeader", prefix + name + "ItemText");
    };

    // Points at nothing on the screen, so it gets fixed label coordinates in place of an anchor.
    HelpDataVO introduction = bubble(prefix + role + "IntroTitle", prefix + role + "IntroDescription");
    introduction.icon = AssetConsts::QDL_ICON;
    introduction.labelX = 383;
    introduction.labelY = 200;
    introduction.labelWidth = 370;

    QList<HelpDataVO> bubbles{introduction, at(item(role + "Home"), anchors.homeButton, BUTTON_PADDING)};
    // Stops at the shorter list: three names and seven tiles give three bubbles, three names and
    // two tiles give two.
    for (qsizetype tile = 0; tile < std::min(tileNames.size(), anchors.tiles.size()); ++tile)
        bubbles.append(at(item(tileNames.at(tile)), anchors.tiles.at(tile), TILE_PADDING));
    bubbles.append(at(item(role + "Contact"), anchors.contactButton, BUTTON_PADDING));
    bubbles.append(at(item(role + "Help"), anchors.helpButton, BUTTON_PADDING));
    return bubbles;
}

} // namespace

QList<HelpDataVO> getHelpForCoach(const Anchors &anchors)
{
    // Position 2 has no bubble. The suffix "4" belongs to the feed, which is why the tile at
    // position 4 uses "5". The feed's bubble is added however many tiles there are.
    return tileHelp(anchors, {{0, "1"}, {1, "2"}, {3, "3"}, {4, "5"}}) << feedHelp(anchors);
}

QList<HelpDataVO> getHelpForTrainee(const Anchors &anchors)
{
    return tileHelp(anchors, {{0, "1Trainee"}, {1, "2Trainee"}});
}

QList<HelpDataVO> getFirstTimeLoginHelpForCoach(const Anchors &anchors)
{
    return tour(anchors, "Coach", {"CoachNewId", "CoachTrainings", "CoachSettings"});
}

QList<HelpDataVO> getFirstTimeLoginHelpForTrainee(const Anchors &anchors)
{
    return tour(anchors, "Trainee", {"MyTraining", "ViewMyTraining", "TraineeSettings"});
}

} // namespace HomeHelp
