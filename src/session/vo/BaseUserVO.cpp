#include "session/vo/BaseUserVO.h"

#include "session/consts/ServerGateway.h"
#include "session/model/UserRoleType.h"
#include "session/util/LogText.h"
#include "session/util/ProductHelper.h"
#include "session/vo/SettingsVO.h"

#include <cmath>

std::shared_ptr<BaseUserVO> BaseUserVO::getItemType(const Value &raw)
{
    if (!raw.contains("roleType"))
        throw MappingError("Error during parsing item. No roleType type provided. ");
    const int role = raw["roleType"].toInt();
    if (!UserRoleType::isValid(role))
        throw MappingError("Error during parsing item. Item roleType type is unknown. ");

    if (role == UserRoleType::COACH)
        return std::make_shared<CoachUserVO>();
    return std::make_shared<TraineeUserVO>();
}

void BaseUserVO::applySettings(const SettingsVO &settings)
{
    userName = settings.userName;
    name = settings.name;
    email = settings.email;
}

void BaseUserVO::reset()
{
    name = userName = email = "";
    timeZoneId = 0;
    setLanguage(std::nullopt);
    setImage({});
    ViewVO::reset();
}

void BaseUserVO::setLanguage(const std::optional<LanguageVO> &language)
{
    if (language)
        langCode = language->langCode;
    m_language = language;
    emit languageChanged();
}

std::optional<EnumVO> BaseUserVO::product() const
{
    if (std::isnan(m_programVersion))
        return std::nullopt;
    return ProductHelper::getProductTypeByProgramVersion(m_programVersion);
}

void BaseUserVO::setProgramVersion(double programVersion)
{
    m_programVersion = Ecma::toInt32(programVersion);
}

void BaseUserVO::setImage(const QImage &image)
{
    m_image = image;
    emit imageChanged();
}

const Properties &BaseUserVO::properties() const
{
    static const Properties table{
        {"name", &BaseUserVO::name},
        {"userName", &BaseUserVO::userName},
        {"timeZoneId", &BaseUserVO::timeZoneId},
        {"token", &BaseUserVO::token},
        {"parentOrgName", &BaseUserVO::parentOrgName},
        {"sex", &BaseUserVO::sex},
        {"age", &BaseUserVO::age},
        {"questionnaireStatus", &BaseUserVO::questionnaireStatus},
        {"roleId", &BaseUserVO::roleId},
        {"email", &BaseUserVO::email},
        {"langCode", &BaseUserVO::langCode},
        {"initOptions", &BaseUserVO::initOptions},
        {"pavletMaterialItems", &BaseUserVO::pavletMaterialItems},
        {"pavletSettings", &BaseUserVO::pavletSettings},
        {"templateId", &BaseUserVO::templateId},
        {"programVersion", &BaseUserVO::m_programVersion},
    };
    return table;
}

QString BaseUserVO::toString() const
{
    return textOrNull(name) + " (" + textOrNull(parentOrgName) + ')';
}

std::shared_ptr<BaseUserVO> CoachUserVO::clone() const
{
    return std::make_shared<CoachUserVO>(*this);
}

int CoachUserVO::roleType() const
{
    return UserRoleType::COACH;
}

QString CoachUserVO::gatewayType() const
{
    return ServerGateway::COACH_TOKEN_GATEWAY;
}

std::shared_ptr<BaseUserVO> TraineeUserVO::clone() const
{
    return std::make_shared<TraineeUserVO>(*this);
}

int TraineeUserVO::roleType() const
{
    return UserRoleType::TRAINEE;
}

QString TraineeUserVO::gatewayType() const
{
    return ServerGateway::TRAINEE_TOKEN_GATEWAY;
}

void TraineeUserVO::applySettings(const SettingsVO &settings)
{
    BaseUserVO::applySettings(settings);
    sex = settings.sex;
    birthDate = settings.birthDate;
}

const Properties &TraineeUserVO::properties() const
{
    static const Properties table = BaseUserVO::properties()
                                    + Properties{
                                        {"birthDate", &TraineeUserVO::birthDate},
                                        {"trainingProgress", &TraineeUserVO::trainingProgress},
                                    };
    return table;
}
