/*
 * Loads the client settings and, if the app's version is accepted, the login notice. A blocking
 * notice takes the place of the login form until a timer brings the form back; any other notice is
 * shown as a tip with the form open.
 */
#include "features/login/controller/PreLoginChecks.h"

#include "features/login/popup/LoginNotificationTip.h"
#include "features/login/view/LoginView.h"
#include "features/login/vo/ClientSettingsVO.h"
#include "features/login/vo/LoginNotificationVO.h"
#include "session/business/commands/LoadJSONCommand.h"
#include "session/consts/ServerConsts.h"
#include "ui/navigation/UIController.h"

PreLoginChecks::PreLoginChecks(QObject *parent)
    : QObject(parent)
{
    m_notificationTimer.setSingleShot(true);
    connect(&m_notificationTimer, &Timer::timeout, this, [] { LoginView::open(LoginView::NORMAL_STATE); });
}

void PreLoginChecks::run()
{
    LoadJSONCommand::load<ClientSettingsVO>(
        ServerConsts::CLIENT_SETTINGS_URL(),
        {.context = this, .success = [this](const ClientSettingsVO &settings) { onClientSettings(settings); }});
}

void PreLoginChecks::dismissNotice()
{
    UIController::instance()->hideLoginNotification();
    // A timeout left running would open the login form again after the user has signed in.
    m_notificationTimer.stop();
}

void PreLoginChecks::onClientSettings(const ClientSettingsVO &settings)
{
    // A version that is not accepted ends the checks, so no notice can replace the request to
    // update.
    if (!settings.isAppVersionCorrect()) {
        LoginView::open(LoginView::UPDATE_VERSION_STATE);
        return;
    }
    LoadJSONCommand::load<LoginNotificationVO>(
        ServerConsts::LOGIN_NOTIFICATION_URL(),
        {.context = this, .success = [this](const LoginNotificationVO &notice) { onNotice(notice); }});
}

void PreLoginChecks::onNotice(const LoginNotificationVO &notice)
{
    if (!notice.shouldBeShown())
        return;

    if (notice.isBlocking()) {
        LoginView::open(LoginView::NOTIFICATION_STATE, notice);
        // The timer fires once, when the notice's remaining time is over.
        m_notificationTimer.start(notice.getTimeLeft());
    } else {
        LoginView::open(LoginView::NORMAL_STATE);
        UIController::instance()->showLoginNotification(std::make_unique<LoginNotificationTip>(notice));
    }
}
