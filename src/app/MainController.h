/*
 * Keeps what MainController needs between calls: a scope for the session's commands, another for
 * loading strings, and the last known activity state. Callers elsewhere can use the
 * IMainController interface, while start-up uses the concrete class for init.
 */
#pragma once

#include "base/util/CallScope.h"
#include "session/business/CommandVO.h"
#include "ui/navigation/IMainController.h"

/// Runs the app's life: start-up, going to the background and back, and a user's session from login to logout.
class MainController final : public QObject, public IMainController
{
    Q_OBJECT

public:
    // The cast is unchecked and relies on PavletMobile's constructor, which provides a
    // MainController as the IMainController before anything here is called.
    static MainController *instance() { return static_cast<MainController *>(IMainController::instance()); }

    void init();
    void onApplicationStateChanged(Qt::ApplicationState state);
    static void onExit();

    void setUserData(std::shared_ptr<BaseUserVO> user) override;
    void clearData() override;
    void logout() override;

    void loadStrings(const QString &code, const QObject *context = nullptr, std::function<void()> handler = {},
                     std::function<void()> failureHandler = {}) override;
    void setLastProductType(const EnumVO &product) override;

    void loadAdminPanel() override;
    void loadTrainingApp(TrainingLaunch launch) override;
    void loadTrainingAppDemo() override;

    void generateAndSendPDF(const QString &userName, const QString &password, const QString &productId) override;

private:
    CommandVO productsRequest();
    CommandVO userSettingsRequest();
    void onUserSettingsFailed(const Fault &fault);

    CallScope m_session;
    // Separate from m_session, so clearData does not reset it at logout.
    CallScope m_strings;
    bool m_active = true;
};
