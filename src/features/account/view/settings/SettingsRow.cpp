/*
 * Keeps a row's text, its permission and its saved mark, and announces changes through one shared
 * signal.
 */
#include "features/account/view/settings/SettingsRow.h"

void SettingsRow::setSaved(bool saved)
{
    m_saved = saved;
    emit changed();
}

void SettingsRow::edit(const QString &text)
{
    m_text = text;
    setSaved(false);
}

void SettingsRow::show(const QString &text, bool editable)
{
    m_editable = editable;
    edit(text);
}
