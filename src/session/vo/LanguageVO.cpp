#include "session/vo/LanguageVO.h"

#include "base/consts/StyleConst.h"

LanguageVO::LanguageVO(QString code, QString name)
    : langCode(std::move(code))
    , langName(std::move(name))
{
}

QString LanguageVO::icon() const
{
    static const QStringList regionsWithFlag{"AUSTRALIAN", "BE", "BR", "DE", "FI", "FR", "GB", "IT",
                                             "JP",         "KR", "MX", "NL", "NO", "SE", "US"};
    const QString region = langCode.section('-', 1, 1);
    if (!regionsWithFlag.contains(region))
        return {};
    return "LANG_" + region + '_' + QString::number(StyleConst::runtimeDPI());
}

const Properties &LanguageVO::properties() const
{
    static const Properties table{
        Property("langCode", &LanguageVO::langCode).remoteName("languageCode"),
        Property("langName", &LanguageVO::langName).remoteName("languageName"),
    };
    return table;
}
