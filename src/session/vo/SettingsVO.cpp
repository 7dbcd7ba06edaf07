#include "session/vo/SettingsVO.h"

#include "base/util/DateUtil.h"
#include "session/model/MainModel.h"
#include "session/util/LogText.h"

namespace {

QDateTime readBirthDate(const Value &raw)
{
    for (const char *key : {"birthDate", "birthdate"}) {
        if (!raw[key].isNull())
            return raw[key].toDate();
    }
    return DateUtil::getDateFromString(raw["birthdatestring"].toString(), "-");
}

QString readLanguageCode(const Value &raw)
{
    const Value &code = raw[raw.contains("languagecode") ? "languagecode" : "languageCode"];
    return MainModel::instance()->getLanguageByCode(code.toString()).langCode;
}

} // namespace

const Properties &SettingsVO::properties() const
{
    static const Properties table{
        {"name", &SettingsVO::name},
        {"userName", &SettingsVO::userName},
        Property("email", &SettingsVO::email).remoteName("emailaddress"),
        {"sex", &SettingsVO::sex},
        Property("timeZoneId", &SettingsVO::timeZoneId).remoteName("timezone"),
        {"birthDate", &SettingsVO::birthDate, readBirthDate},
        {"languageCode", &SettingsVO::languageCode, readLanguageCode},
    };
    return table;
}

QString SettingsVO::toString() const
{
    return textOrNull(name) + " (" + textOrNull(email) + "); languageCode: " + textOrNull(languageCode);
}
