/*
 * Takes a new password twice, sends it when both entries agree, and updates the stored credentials
 * once the command succeeds. The placeholder stands for "untouched" throughout: it counts as no
 * password, and both fields return to it after a save.
 */
#include "features/account/view/settings/PasswordRow.h"

#include "base/util/PasswordUtils.h"
#include "features/account/view/settings/SettingsMessagePopup.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"
#include "session/util/SavedCredentials.h"
#include "ui/popup/PopupFactory.h"

int PasswordRow::passwordStrength() const
{
    // An untouched field isn't rated, or the placeholder would show a strength of its own.
    return hasPassword() ? PasswordUtils::getPasswordStrength(text()) : PasswordUtils::NO_PASSWORD;
}

void PasswordRow::fill(bool editable)
{
    m_confirmation = PasswordUtils::DUMMY_PASSWORD;
    show(PasswordUtils::DUMMY_PASSWORD, editable);
}

void PasswordRow::editConfirmation(const QString &text)
{
    m_confirmation = text;
    emit changed();
}

bool PasswordRow::canSave() const
{
    // Doesn't compare the entries: two that differ can still be submitted, and `save` then answers
    // with a message.
    return hasPassword() && m_confirmation != PasswordUtils::DUMMY_PASSWORD;
}

void PasswordRow::save()
{
    if (hasPassword() && text() == m_confirmation) {
        // The text is captured as sent, because the field may have been edited by the time the
        // answer arrives.
        Commands::runEvent(CommandEvent::SET_ROLE_PASSWORD, {.newPassword = text()},
                           {.context = this, .success = [this, sent = text()] { onSaved(sent); }});
        return;
    }
    // Runs when the message is confirmed, and empties both fields instead of bringing back the
    // placeholder.
    const auto emptyFields = [this] {
        m_confirmation.clear();
        edit({});
    };
    PopupFactory::instance()->showPopup(
        PopupTypes::SETTINGS_MESSAGE_POPUP,
        {.message = MainModel::localized("WrongConfirmationPassword"), .context = this, .okHandler = emptyFields});
}

bool PasswordRow::hasPassword() const
{
    return !text().isEmpty() && text() != PasswordUtils::DUMMY_PASSWORD;
}

void PasswordRow::onSaved(const QString &password)
{
    MainModel *model = MainModel::instance();
    PopupFactory::instance()->showPopup(PopupTypes::SETTINGS_MESSAGE_POPUP,
                                        {.message = MainModel::localized("PassChanged")});
    // Changes the password in a copy and hands that back, which leaves the other credentials as
    // they were. The model must have it before `saveCredsLocal` runs.
    CredentialsVO credentials = model->credentials();
    credentials.password = password;
    model->setCredentials(credentials);
    fill(isEditable());
    setSaved(true);
    SavedCredentials::saveCredsLocal();
}
