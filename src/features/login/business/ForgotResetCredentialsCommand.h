#pragma once

#include "session/business/Command.h"
#include "session/business/Requests.h"

/// Asks the server to reset a password, and words its answer. See `CommandEvent::FORGOT_RESET_CREDENTIALS`.
class ForgotResetCredentialsCommand final : public Command<ResetCredentialsRequest, QString>
{
public:
    ForgotResetCredentialsCommand();

private:
    void execute() override;
    void onAnswer(const Value &answer);
    void offerToAskCoach(const QString &coach);
    void askCoach() const;
};
