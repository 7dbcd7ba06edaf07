/*
 * Edits one text field of the user's record, chosen by the member pointers in Setting. save()
 * writes the new text to the record before the server answers, and onAnswer() settles the record
 * once no save is pending.
 */
#include "features/account/view/settings/UserTextRow.h"

#include "session/model/MainModel.h"

UserTextRow::UserTextRow(Setting setting, QObject *parent)
    : SettingsRow(parent)
    , m_setting(setting)
{
    // A logout ends the saves without an answer.
    connect(MainModel::instance(), &MainModel::userChanged, this, [this] { m_pendingSaves = 0; });
}

void UserTextRow::fill(bool editable)
{
    show(storedValue(), editable);
}

bool UserTextRow::canSave() const
{
    return text() != storedValue() && m_setting.isValid(text());
}

void UserTextRow::save()
{
    const auto user = MainModel::instance()->user();
    if (!user || !canSave())
        return;
    // Only the first of several overlapping saves notes the old value; later ones would find an
    // unconfirmed text in the record.
    if (m_pendingSaves++ == 0)
        m_confirmed = storedValue();
    const QString sent = text();
    (*user).*m_setting.field = sent;
    emit changed();
    (SettingsController::instance()->*m_setting.change)(
        sent, this, [this, sent] { onAnswer(sent, true); }, [this, sent] { onAnswer(sent, false); });
}

QString UserTextRow::storedValue() const
{
    const auto user = MainModel::instance()->user();
    return user ? (*user).*m_setting.field : QString();
}

void UserTextRow::onAnswer(const QString &sent, bool confirmed)
{
    if (confirmed)
        m_confirmed = sent;
    // If "Bob" is confirmed and a later "Cid" fails, the record returns to "Bob".
    if (--m_pendingSaves == 0)
        (*MainModel::instance()->user()).*m_setting.field = m_confirmed;
    setSaved(confirmed && text() == sent);
}
