#include "session/vo/BaseTrainingVO.h"

#include "session/model/MainModel.h"
#include "session/util/ProductHelper.h"

#include <cmath>

namespace {

QString readUserName(const Value &raw)
{
    return raw[raw.contains("trainingUsername") ? "trainingUsername" : "username"].toString();
}

QString getString(const QString &key)
{
    return MainModel::instance()->getLocalizedString(key);
}

QString numberOrDash(double number)
{
    return std::isnan(number) ? "-" : Ecma::toString(number);
}

} // namespace

double BaseTrainingVO::indexImprovement() const
{
    return std::fmax(m_indexImprovement, 0);
}

QString BaseTrainingVO::gender() const
{
    if (m_gender.isEmpty())
        return "";
    return getString(m_gender.toLower() == "m" ? "maleShort" : "femaleShort");
}

QString BaseTrainingVO::trainingStatusDisplay() const
{
    static const QStringList keyByStatus{"canceled", "ongoing",   "ongoing",  "ongoing",   "completed",
                                         "unknown",  "not_found", "extended", "completed", "extended"};
    const int status = Ecma::toInt32(trainingStatus);
    const QString key = status == trainingStatus ? keyByStatus.value(status) : QString();
    return key.isEmpty() ? "" : getString(key);
}

QString BaseTrainingVO::productName() const
{
    return ProductHelper::getLocalizedProductNameByProgramVersion(programVersionId);
}

QString BaseTrainingVO::formatedSessionLength() const
{
    return numberOrDash(sessionLength);
}

QString BaseTrainingVO::formatedSessionsPerWeek() const
{
    return numberOrDash(sessionsPerWeek);
}

const Properties &BaseTrainingVO::properties() const
{
    static const Properties table{
        {"treatmentid", &BaseTrainingVO::treatmentid},
        {"age", &BaseTrainingVO::age},
        {"roleid", &BaseTrainingVO::roleid},
        {"coachName", &BaseTrainingVO::coachName},
        {"programVersionId", &BaseTrainingVO::programVersionId},
        {"trainingStatus", &BaseTrainingVO::trainingStatus},
        {"sessionLength", &BaseTrainingVO::sessionLength},
        {"sessionsPerWeek", &BaseTrainingVO::sessionsPerWeek},
        {"product", &BaseTrainingVO::product},
        Property("daysUntilNextZrt", &BaseTrainingVO::daysUntilNextZrt).remoteName("daysUntilNextZRT"),
        {"userName", &BaseTrainingVO::userName, readUserName},
        {"gender", &BaseTrainingVO::m_gender},
        Property("indexImprovement", &BaseTrainingVO::m_indexImprovement).remoteName("indexImprov"),
        {"trainedDays", &BaseTrainingVO::m_trainedDays},
        {"parentId", &BaseTrainingVO::m_parentId},
    };
    return table;
}
