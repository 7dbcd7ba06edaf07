#include "features/launch/business/LaunchTrainingAppCommand.h"

#include "base/consts/AppConsts.h"
#include "base/util/Logger.h"
#include "features/launch/business/LaunchEvents.h"
#include "features/launch/loader/AppLoader.h"
#include "features/launch/module/TrainingApp.h"
#include "features/launch/view/ShowProgressPopup.h"
#include "session/business/Commands.h"
#include "session/consts/ServerConsts.h"
#include "session/controller/NetworkController.h"
#include "session/model/MainModel.h"
#include "session/model/ProductType.h"
#include "session/util/ProductHelper.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/IMainController.h"
#include "ui/popup/ConfirmPopup.h"
#include "ui/popup/PopupFactory.h"
#include "ui/theme/Theme.h"

namespace {

QString localized(const QString &key)
{
    return MainModel::instance()->getLocalizedString(key);
}

} // namespace

LaunchTrainingAppCommand::LaunchTrainingAppCommand()
    : Command({.quiet = true, .failover = false, .showPopup = false})
{
}

void LaunchTrainingAppCommand::execute()
{
    if (!TrainingApp::instance()->reserveFor(this)) {
        drop();
        return;
    }

    // A logout leaves a training that has begun alone, since the module has a token of its own.
    connect(AppEvents::instance(), &AppEvents::sessionCleared, m_untilShown.context(), [this] {
        stopLoading();
        drop();
    });

    auto handlers = step<TrainingApplicationVO>([this](const auto &launch) { onPrepared(launch); });
    handlers.context = m_untilShown.context();
    handlers.dropped = [this] { onSuccess(); };
    Commands::runEvent(CommandEvent::PREPARE_LAUNCHING_TRAINING_APPLICATION, data(), handlers);
}

void LaunchTrainingAppCommand::onPrepared(const TrainingApplicationVO &launch)
{
    m_launch = launch;
    Commands::runEvent(CommandEvent::GET_INITIAL_TRAINING_DATA, launch.user,
                       step<InitialTrainingDataVO>([this](const auto &record) {
                           completeRecord(record);
                           if (TrainingApp::instance()->isLoaded())
                               showModule();
                           else
                               loadTrainingApp();
                       }));
}

void LaunchTrainingAppCommand::completeRecord(InitialTrainingDataVO record)
{
    if (record.programType == "NZVO")
        record.programType = "PELTAN";
    BaseUserVO &user = *m_launch.user;
    if (!user.product())
        user.setProgramVersion(ProductHelper::programVersion2ProgramType(record.programType));
    const EnumVO edition = user.product().value_or(ProductType::OTHER);
    IMainController::instance()->setLastProductType(edition);

    if (const QString testServer = MainModel::instance()->noltServer(); !testServer.isEmpty())
        record.noltServerUrl = "https://" + testServer + "/Default.aspx";
    if (record.onlineUrl.isEmpty())
        record.onlineUrl = ServerConsts::CHECK_NETWORK_URL();
    record.userName = m_launch.credentials.userName;
    record.passwd = m_launch.credentials.password;
    record.templateId = user.templateId;
    record.backgroundClass = ProductHelper::getProductBackground(edition, Theme::schemeName());
    record.token = user.token;
    record.language = user.langCode;
    record.programVersion = edition.data.toInt();
    m_record = std::move(record);
}

void LaunchTrainingAppCommand::loadTrainingApp()
{
    Logger::logDebug("TrainingAppHelper loadTrainingApp !trainingApp");
    NetworkController::instance()->checkNetworkConnection(0, m_untilShown.context(), [this](bool connected) {
        if (!connected) {
            onCommandFailed({}, false);
            return;
        }

        m_loader = new AppLoader(AppConsts::TRAINING_APP_LOCAL_PATH, AppConsts::TRAINING_APP_NAME(),
                                 AppConsts::TRAINING_APP_MAIN_CLASS(), this);
        const QObject *context = m_untilShown.context();
        connect(m_loader, &AppLoader::progressLoadItem, context, [this](int percent) { onProgress(percent); });
        connect(m_loader, &AppLoader::appLoaded, context, [this](const std::shared_ptr<LoadedModule> &module) {
            Logger::logDebug("TrainingAppHelper loadTrainingApp onAppFileLoaded");
            TrainingApp::instance()->setModule(module);
            showModule();
        });
        connect(m_loader, &AppLoader::ioError, context, [this](const QString &text) {
            stopLoading();
            Logger::logError("Error while loading app: " + text);
            onCommandFailed({}, false);
        });
        m_loader->loadAppFromServer(AppConsts::TRAINING_APP_REMOTE_PATH());
    });
}

void LaunchTrainingAppCommand::onProgress(int percent)
{
    if (!m_progress || !m_progress->isOpen()) {
        m_progress = PopupFactory::instance()->showPopup(
            PopupTypes::SHOW_PROGRESS_POPUP,
            {.message = localized("downloadTrainingApp"), .context = this, .cancelHandler = [this] { askToCancel(); }});
    }
    m_progress->setExtData(percent);
}

void LaunchTrainingAppCommand::askToCancel()
{
    const auto cancel = [this] {
        m_loader->interruptLoading();
        stopLoading();
        onSuccess();
    };
    m_question = PopupFactory::instance()->showPopup(
        PopupTypes::CONFIRM_POPUP,
        {.message = localized("loadingInterruptConfirmation"), .context = m_untilShown.context(), .okHandler = cancel});
}

void LaunchTrainingAppCommand::showModule()
{
    stopLoading();
    connect(TrainingApp::instance(), &TrainingApp::exited, this, [this] { onSuccess(); });
    TrainingApp::instance()->show(m_record);
}

/// From here on nothing of the loader, or of the question whether to cancel it, reaches the launch.
void LaunchTrainingAppCommand::stopLoading()
{
    m_untilShown.reset();
    if (m_loader)
        m_loader->deleteLater();
    if (m_question)
        m_question->close();
    if (m_progress)
        m_progress->close();
}
