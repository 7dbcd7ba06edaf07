#pragma once

#include "base/util/CallScope.h"
#include "session/business/Command.h"
#include "session/vo/LoginInfoVO.h"
#include "session/vo/TrainingApplicationVO.h"

class BasePopup;

/// Signs in once more, to give the training module a token of its own. For the demonstration it first has the user
/// choose an edition and a language.
class PrepareLaunchingTrainingAppCommand final : public Command<TrainingApplicationVO, TrainingApplicationVO>
{
public:
    PrepareLaunchingTrainingAppCommand();

private:
    void execute() override;

    void chooseProduct(const QList<LanguageVO> &languages);
    void chooseLanguage(const QList<LanguageVO> &languages);
    void endIfDismissed(const BasePopup *dialog);
    void logIn(int roleId);
    void onOrganizations(const QList<UserOrganizationVO> &organizations, int roleId);

    TrainingApplicationVO m_launch;
    CallScope m_dismissal;
};
