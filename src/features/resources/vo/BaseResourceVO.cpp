/*
 * Turns the server's resource records into objects of the matching class and ties record keys to
 * members. `getItemType` picks the class from the record; each `properties` table names the keys,
 * with a subclass adding its own to those of the base. Status and enable state change later
 * through setters that notify. Neither setter touches the other's field, so after a status change
 * the enable states must be worked out again by the track.
 */
#include "features/resources/vo/BaseResourceVO.h"

#include <algorithm>

// Compares with `TYPES`, while `getItemType` has its own chain of tests: a new kind has to be
// added to both.
bool ResourceType::isValid(const QString &type)
{
    return std::ranges::any_of(TYPES, [&](QLatin1StringView kind) { return type == kind; });
}

// Reads nothing but the type and returns an object with default values. The match is exact, so
// "Video" throws just as a missing key does.
std::shared_ptr<BaseResourceVO> BaseResourceVO::getItemType(const Value &raw)
{
    if (!raw.contains("resourceType"))
        throw MappingError("Error during parsing item. ");
    const QString type = raw["resourceType"].toString();
    if (type == ResourceType::VIDEO)
        return std::make_shared<VideoResourceVO>();
    if (type == ResourceType::QUESTIONNAIRE)
        return std::make_shared<QuestionnaireResourceVO>();
    if (type == ResourceType::MODULE)
        return std::make_shared<ModuleResourceVO>();
    if (type == ResourceType::DOWNLOAD)
        return std::make_shared<DownloadResourceVO>();
    if (type == ResourceType::TRAINING)
        return std::make_shared<TrainingResourceVO>();
    throw MappingError("Error during parsing item. Items type is unknown. ");
}

// The field is set before the signal goes out, because `isLocked` is read from it and notifies
// through the same signal.
void BaseResourceVO::setResourceStatus(const QString &status)
{
    m_resourceStatus = status;
    emit statusChange(status);
}

void BaseResourceVO::setEnableState(const QString &state)
{
    // `std::exchange` stores the new state and returns the old one, so setting the same state
    // again stays silent.
    if (std::exchange(m_enableState, state) != state)
        emit enableStateChanged();
}

const Properties &BaseResourceVO::properties() const
{
    // Built on the first call and shared by all objects, which works because it holds member
    // pointers and no values. `enableState` is absent: the track derives it.
    static const Properties table{
        {"resourceId", &BaseResourceVO::resourceId},
        {"resourceType", &BaseResourceVO::resourceType},
        {"resourceStatus", &BaseResourceVO::m_resourceStatus},
        {"iconImageUrl", &BaseResourceVO::iconImageUrl},
        {"iconHeader", &BaseResourceVO::iconHeader},
        {"iconBody", &BaseResourceVO::iconBody},
        {"trackName", &BaseResourceVO::trackName},
    };
    return table;
}

QString BaseResourceVO::toString() const
{
    const bool isQuiz = dynamic_cast<const QuestionnaireResourceVO *>(this) != nullptr;
    return "resourceId: " + QString::number(resourceId)
           + ", is QuestionnaireResourceVO: " + (isQuiz ? "true" : "false");
}

void VideoResourceVO::reset()
{
    for (CuePointVO &cuePoint : cuePoints)
        cuePoint.checked = false;
}

const Properties &VideoResourceVO::properties() const
{
    // The base call must stay qualified. An unqualified one would be virtual and re-enter this
    // function while its static table is still being built. `startTime` is not among the keys.
    static const Properties table = BaseResourceVO::properties()
                                    + Properties{
                                        {"videoUrl", &VideoResourceVO::videoUrl},
                                        {"cuePoints", &VideoResourceVO::cuePoints},
                                    };
    return table;
}

const Properties &QuestionnaireResourceVO::properties() const
{
    static const Properties table =
        BaseResourceVO::properties() + Properties{{"questionnaire", &QuestionnaireResourceVO::questionnaire}};
    return table;
}

const Properties &ModuleResourceVO::properties() const
{
    static const Properties table = BaseResourceVO::properties() + Properties{{"swfUrl", &ModuleResourceVO::swfUrl}};
    return table;
}

const Properties &DownloadResourceVO::properties() const
{
    static const Properties table =
        BaseResourceVO::properties() + Properties{{"downloadUrl", &DownloadResourceVO::downloadUrl}};
    return table;
}

const Properties &TrainingResourceVO::properties() const
{
    static const Properties table = BaseResourceVO::properties()
                                    + Properties{
                                        {"trainingUsername", &TrainingResourceVO::trainingUsername},
                                        {"trainingPassword", &TrainingResourceVO::trainingPassword},
                                        {"trainingProductId", &TrainingResourceVO::trainingProductId},
                                    };
    return table;
}
