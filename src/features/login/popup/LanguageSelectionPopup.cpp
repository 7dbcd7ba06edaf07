/*
 * Builds name and flag rows in list order, so a row's index suits choose().
 */
#include "features/login/popup/LanguageSelectionPopup.h"

QVariantList LanguageSelectionPopup::languages() const
{
    QVariantList rows;
    for (const LanguageVO &language : m_languages)
        rows.append(QVariantMap{{"name", language.langName}, {"flag", language.icon()}});
    return rows;
}
