#include "features/login/business/GetLoginInfoCommand.h"

#include "features/login/business/LoginCode.h"
#include "session/util/Guard.h"
#include "session/vo/BaseUserVO.h"

namespace {

Fault refusal(const EnumVO &code)
{
    return {.faultCode = "Error", .faultString = code.display};
}

/// None for a success that brings neither a user nor an organisation to choose.
std::optional<LoginResult> readResult(const EnumVO &code, const Value &info)
{
    if (code == LoginCode::SUCCESS) {
        const auto user = BaseVO::createShared<BaseUserVO>(info);
        return user ? std::optional<LoginResult>(user) : std::nullopt;
    }
    const auto organizations = BaseVO::createArray<UserOrganizationVO>(info);
    return organizations.isEmpty() ? std::nullopt : std::optional<LoginResult>(organizations);
}

} // namespace

GetLoginInfoCommand::GetLoginInfoCommand()
    : Command({.showPopup = false})
{
}

void GetLoginInfoCommand::execute()
{
    delegate([this](const Value &answer) { onAnswer(answer); }).getLoginInfo(data().credentials, data().roleId);
}

void GetLoginInfoCommand::onAnswer(const Value &answer)
{
    const EnumVO code = LoginCode::getEnum(answer["loginCode"].toNumber()).value_or(LoginCode::UNKNOWN_REASON);
    if (code != LoginCode::SUCCESS && code != LoginCode::SUCCESS_MULTIORGANIZATION) {
        onFailed(refusal(code), false);
        return;
    }

    std::optional<LoginResult> result;
    runGuarded([&] { result = readResult(code, answer["loginInfo"]); });
    if (result)
        onSuccess(*result);
    else
        onFailed(refusal(LoginCode::UNKNOWN_REASON), false);
}

/// A server that reports an error in place of a login code has been reached, so the connection is not to blame.
void GetLoginInfoCommand::onCommandFailed(const Fault &fault, bool showPopup)
{
    Command::onCommandFailed(fault.data.contains("errorDetails") ? refusal(LoginCode::UNKNOWN_REASON) : fault,
                             showPopup);
}
