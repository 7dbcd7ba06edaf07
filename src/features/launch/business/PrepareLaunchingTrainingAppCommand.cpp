#include "features/launch/business/PrepareLaunchingTrainingAppCommand.h"

#include "base/util/CollectionUtils.h"
#include "features/launch/business/TrainingUtils.h"
#include "features/launch/view/ProductSelectionPopup.h"
#include "features/login/popup/LanguageSelectionPopup.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/consts/ServerConsts.h"
#include "ui/navigation/AppEvents.h"
#include "ui/popup/PopupFactory.h"

namespace {

constexpr int NO_ROLE = 0;

} // namespace

PrepareLaunchingTrainingAppCommand::PrepareLaunchingTrainingAppCommand()
    : Command({.quiet = true, .failover = false, .showPopup = false})
{
}

void PrepareLaunchingTrainingAppCommand::execute()
{
    // The demonstration runs with nobody logged in, so the base does not see its logout.
    connect(AppEvents::instance(), &AppEvents::sessionCleared, this, [this] { drop(); });

    m_launch = data();
    if (TrainingUtils::isDemoUser(m_launch.credentials)) {
        Commands::runEvent(CommandEvent::GET_LANGUAGES, ServerConsts::SYSTEM_ID,
                           step<QList<LanguageVO>>([this](const auto &languages) { chooseProduct(languages); }));
    } else {
        logIn(NO_ROLE);
    }
}

void PrepareLaunchingTrainingAppCommand::chooseProduct(const QList<LanguageVO> &languages)
{
    const auto onChosen = [this, languages](const ProductVO &product) {
        m_launch.user->setProgramVersion(product.programVersionID);
        m_launch.credentials = TrainingUtils::composeUserCreds(product.productCode);
        chooseLanguage(languages);
    };
    endIfDismissed(PopupFactory::instance()->showPopup(PopupTypes::PRODUCT_SELECTION_POPUP,
                                                       {.context = this, .okHandler = onChosen}));
}

void PrepareLaunchingTrainingAppCommand::chooseLanguage(const QList<LanguageVO> &languages)
{
    const auto onChosen = [this](const LanguageVO &language) {
        m_dismissal.reset();
        m_launch.user->langCode = language.langCode;
        logIn(NO_ROLE);
    };
    endIfDismissed(PopupFactory::instance()->showPopup(
        PopupTypes::LANGUAGE_SELECTION_POPUP, {.extData = {languages}, .context = this, .okHandler = onChosen}));
}

/// A dialog calls its handler before it closes, so a choice has withdrawn this by then.
void PrepareLaunchingTrainingAppCommand::endIfDismissed(const BasePopup *dialog)
{
    connect(dialog, &BasePopup::closed, m_dismissal.renew(), [this] { drop(); });
}

void PrepareLaunchingTrainingAppCommand::logIn(int roleId)
{
    const auto onResult = [this, roleId](const LoginResult &result) {
        if (const auto *user = std::get_if<std::shared_ptr<BaseUserVO>>(&result)) {
            m_launch.user->token = (*user)->token;
            onSuccess(m_launch);
        } else {
            onOrganizations(std::get<QList<UserOrganizationVO>>(result), roleId);
        }
    };
    Commands::runEvent(CommandEvent::GET_LOGIN_INFO, LoginInfoVO(m_launch.credentials, roleId),
                       step<LoginResult>(onResult));
}

/// A user of several organisations trains in the one that they signed in to.
void PrepareLaunchingTrainingAppCommand::onOrganizations(const QList<UserOrganizationVO> &organizations, int roleId)
{
    const int chosen = Ecma::toInt32(m_launch.user->roleId);
    if (roleId == NO_ROLE && chosen != NO_ROLE
        && CollectionUtils::getItemByProperty(organizations, &UserOrganizationVO::roleID, chosen)) {
        logIn(chosen);
    } else {
        onCommandFailed({}, false);
    }
}
