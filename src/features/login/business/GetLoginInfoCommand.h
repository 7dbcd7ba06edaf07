#pragma once

#include "session/business/Command.h"
#include "session/vo/LoginInfoVO.h"

/// Signs in. A refusal is a fault whose `faultString` is the key of its text; any other fault is a lost connection.
/// The caller tells the user, so there is no failure popup.
class GetLoginInfoCommand final : public Command<LoginInfoVO, LoginResult>
{
public:
    GetLoginInfoCommand();

private:
    void execute() override;
    void onCommandFailed(const Fault &fault, bool showPopup) override;
    void onAnswer(const Value &answer);
};
