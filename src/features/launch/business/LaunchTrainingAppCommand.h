#pragma once

#include "base/util/CallScope.h"
#include "features/launch/vo/InitialTrainingDataVO.h"
#include "session/business/Command.h"
#include "session/vo/TrainingApplicationVO.h"

#include <QPointer>

class AppLoader;
class BasePopup;
class ShowProgressPopup;

/// One launch of the training module, from the request until the user has left the module or given the launch up.
/// A request during another launch is dropped.
class LaunchTrainingAppCommand final : public Command<TrainingApplicationVO, NoData>
{
public:
    LaunchTrainingAppCommand();

private:
    void execute() override;

    void onPrepared(const TrainingApplicationVO &launch);
    void completeRecord(InitialTrainingDataVO record);
    void loadTrainingApp();
    void onProgress(int percent);
    void askToCancel();
    void showModule();
    void stopLoading();

    TrainingApplicationVO m_launch;
    InitialTrainingDataVO m_record;
    QPointer<AppLoader> m_loader;
    QPointer<ShowProgressPopup> m_progress;
    QPointer<BasePopup> m_question;
    CallScope m_untilShown;
};
