/*
 * Maps a resource to its tile name and icon by its dynamic type, and a status to a colour. Both
 * lookups by type go through kindOf, so a new kind is added in that one place.
 */
#include "features/resources/tiles/ResourceTiles.h"

#include "ui/pictures/AssetConsts.h"
#include "ui/theme/Theme.h"

namespace {

// The views do not own their text, so they must point at text that outlives them, as string
// literals do.
struct Kind
{
    QLatin1StringView tileName;
    QLatin1StringView iconKey;
};

/// A training, and a kind that the app does not know, use the base tile.
Kind kindOf(const BaseResourceVO &resource)
{
    // The first cast that succeeds decides, so a class derived from another one in this chain must
    // be tested before its base.
    if (dynamic_cast<const VideoResourceVO *>(&resource))
        return {QLatin1StringView("VideoItemRenderer"), AssetConsts::VIDEO};
    if (dynamic_cast<const QuestionnaireResourceVO *>(&resource))
        return {QLatin1StringView("QuizItemRenderer"), AssetConsts::QUIZ};
    if (dynamic_cast<const DownloadResourceVO *>(&resource))
        return {QLatin1StringView("DownloadItemRenderer"), AssetConsts::DOWNLOAD};
    if (dynamic_cast<const ModuleResourceVO *>(&resource))
        return {QLatin1StringView("ModuleItemRenderer"), AssetConsts::MODULE};
    if (dynamic_cast<const TrainingResourceVO *>(&resource))
        return {QLatin1StringView("TrainingItemRenderer"), AssetConsts::TRAINING};
    return {QLatin1StringView("BaseWendrelItemRenderer"), AssetConsts::TRAINING};
}

} // namespace

QString ResourceTiles::tileName(const BaseResourceVO &resource)
{
    return kindOf(resource).tileName;
}

QString ResourceTiles::iconKey(const BaseResourceVO &resource)
{
    return kindOf(resource).iconKey;
}

QColor ResourceTiles::tint(const QString &status)
{
    if (status == ItemStatus::LOCKED)
        return LOCKED_COLOR;
    if (status == ItemStatus::UNLOCKED)
        return UNLOCKED_COLOR;
    // The accent is fetched at each call, so a tint already handed out goes stale when the theme
    // changes; the renderers emit lookChanged then to have it read again.
    return Theme::accent();
}
