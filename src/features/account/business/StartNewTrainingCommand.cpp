/*
 * Sends the request through a delegate and maps the answer to a CreatedTrainingVO, which is logged
 * and handed to onSuccess. An answer that cannot be mapped, or that has no username, raises a
 * MappingError instead.
 */
#include "features/account/business/StartNewTrainingCommand.h"

#include "base/util/Logger.h"
#include "features/account/view/newId/NewIDMessagePopup.h"
#include "session/model/MainModel.h"
#include "ui/popup/PopupFactory.h"

void StartNewTrainingCommand::execute()
{
    delegate([this](const Value &answer) { onAnswer(answer); }).startNewTraining(data());
}

void StartNewTrainingCommand::onAnswer(const Value &answer)
{
    // Not tried on the other server: this one may have made a training all the same.
    const std::optional<CreatedTrainingVO> created = BaseVO::create<CreatedTrainingVO>(answer);
    if (!created || created->username.isEmpty())
        throw MappingError("The answer holds no new training.");
    Logger::logNetwork("Received new training data: " + created->toString());
    onSuccess(*created);
}

void StartNewTrainingCommand::onCommandFailed(const Fault &fault, bool /*showPopup*/)
{
    // Comes before everything else, so that a failure reported after the command has ended shows
    // no message.
    if (hasEnded())
        return;
    BaseCommand::onCommandFailed(fault, false);
    PopupFactory::instance()->showPopup(PopupTypes::NEW_ID_MESSAGE_POPUP,
                                        {.message = MainModel::localized("NewIDQuotaIsOut")});
}
