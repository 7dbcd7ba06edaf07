/*
 * Sends a reset request and turns the numeric `result` of the answer into a success text, a
 * request for the mail address or a refusal. Where only the coach can help, a dialog asks first,
 * and consent starts a second command that reports to the same handlers. This command then ends
 * with the empty text when the dialog closes.
 */
#include "features/login/business/ForgotResetCredentialsCommand.h"

#include "features/login/business/LoginCode.h"
#include "features/login/business/LoginEvents.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"
#include "session/model/UserRoleType.h"
#include "ui/popup/ConfirmPopup.h"
#include "ui/popup/PopupFactory.h"

namespace {

// These are the values the server sends in `result`, so they must not be renumbered.
enum ResetResult {
    Sent = 101,
    UserNotFound = 102,
    WrongRole = 103,
    OnlyThroughCoach = 104,
    AddressNeeded = 105,
    StoredAddressInvalid = 106,
    AddressesDiffer = 107,
};

Fault refusal(const QString &key)
{
    return {.faultString = MainModel::localized(key)};
}

// Coaches get one fixed text; for other roles the coach's name is set between two localized
// halves.
QString successText(int role, const QString &coach)
{
    if (role == UserRoleType::COACH)
        return MainModel::localized("PwdChangeSuccessCoach");
    return MainModel::localized("PwdChangeSuccessTrainingCon1") + ' ' + coach + ' '
           + MainModel::localized("PwdChangeSuccessTrainingCon2");
}

} // namespace

ForgotResetCredentialsCommand::ForgotResetCredentialsCommand()
    : Command({.quiet = true, .showPopup = false})
{
}

void ForgotResetCredentialsCommand::execute()
{
    delegate([this](const Value &answer) { onAnswer(answer); }).forgotResetCredentials(data());
}

void ForgotResetCredentialsCommand::onAnswer(const Value &answer)
{
    const QString coach = answer["parentContactname"].toString();
    switch (answer["result"].toInt()) {
    case Sent:
        return onSuccess(successText(answer["roletype"].toInt(), coach));
    case UserNotFound:
        return onFailed(refusal("PwdChangeUserNotFound"), false);
    case WrongRole:
        return onFailed(refusal("PwdChangeWrongRole"), false);
    case OnlyThroughCoach:
        return offerToAskCoach(coach);
    case AddressNeeded:
        // Passes the bare key, not a localized text, so that the caller can tell this outcome from
        // a message to display.
        return onSuccess(ENTER_MAIL_KEY);
    case StoredAddressInvalid:
        return onFailed(refusal("PwdChangeEmailInDBInvalid"), false);
    case AddressesDiffer:
        return onFailed(refusal("PwdChangeMailDoNotMatch"), false);
    default:
        // The password may have been reset for all we know, so no other server is asked.
        return onCommandFailed(refusal(LoginCode::UNKNOWN_REASON.display), false);
    }
}

void ForgotResetCredentialsCommand::offerToAskCoach(const QString &coach)
{
    const QString question = MainModel::localized("PwdChangeResetPwdSndToCoachCon1") + ' ' + coach + ". "
                             + MainModel::localized("PwdChangeResetPwdSndToCoachCon2");
    ConfirmPopup *popup = PopupFactory::instance()->showPopup(
        PopupTypes::CONFIRM_POPUP, {.message = question, .context = this, .okHandler = [this] { askCoach(); }});
    popup->setPopupType(ConfirmPopup::OK_CANCEL);
    // Whichever way the dialog closes, this command still has to report, and the empty text says
    // that there is nothing to show.
    connect(popup, &BasePopup::closed, this, [this] { onSuccess(""); });
}

void ForgotResetCredentialsCommand::askCoach() const
{
    // Carries over the user name but no mail address; `endUserReset` marks the request as the one
    // the user has agreed to.
    CommandVO second(CommandEvent::FORGOT_RESET_CREDENTIALS, {.username = data().username, .endUserReset = true});
    // The original caller hears the outcome of the second request only because its handlers are
    // copied here.
    second.handlers = request().handlers;
    Commands::runCommand(second);
}
