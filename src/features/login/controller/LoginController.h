#pragma once

#include "base/platform/AppScope.h"
#include "base/reflections/EnumVO.h"
#include "base/util/CallScope.h"
#include "features/login/controller/PreLoginChecks.h"
#include "session/business/Handlers.h"
#include "session/vo/LanguageVO.h"
#include "session/vo/LoginInfoVO.h"

#include <QObject>

#include <functional>

/// Walks a user from the filled-in form to a place to work; docs/signing-in.md shows the road. Each step waits for an
/// answer or a dialog, and a logout or a new sign-in drops whatever is waiting.
class LoginController : public QObject, public Singleton<LoginController>
{
    Q_OBJECT

public:
    void checkLoginNotifications() { m_checks.run(); }

    /// `roleId` names the organisation of a user who has several.
    void login(const CredentialsVO &credentials, int roleId = 0);
    static void logout();

    /// Opens `ProductType::ADMIN_PANEL` or `ProductType::TRAINING_APP`.
    static void loadApp(const EnumVO &target);
    /// Starts the training module, after the questionnaire if one is due.
    void goToTraining();

    static void resetCredentials(const QString &userName, const QString &email, Handlers<QString> handlers);

signals:
    /// `goToTraining` has come to nothing, and the user may try again.
    void goToTrainingFailed();

private:
    friend class AppScope;
    LoginController();

    void startOver();
    void onLoginAnswer(const LoginResult &result);
    void showSelectOrganizationPopup(const QList<UserOrganizationVO> &organizations);
    void saveCredsAndLoad();
    void checkPermissionToApp();
    void loadLanguages();
    void onLanguages(const QList<LanguageVO> &languages);
    void askForLanguage(const QList<LanguageVO> &languages);
    void checkPermissionsToSubsystems();
    void showFirstTimeLoginOverlay();
    void firstTimeLoginOverlayClosedHandler();
    void noAccess();
    void prepareTraining(const std::function<void()> &onFailure);
    void giveUp();

    PreLoginChecks m_checks{this};
    CallScope m_road;
    CallScope m_trainingRequest;
    bool m_firstTimeLogin = false;
};
