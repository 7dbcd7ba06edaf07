#pragma once

#include "base/platform/AppScope.h"
#include "base/reflections/EnumVO.h"
#include "base/storage/CredentialsVO.h"
#include "session/vo/BaseUserVO.h"

#include <functional>
#include <memory>
#include <optional>

/// A launch of the training module, as its caller asks for it.
struct TrainingLaunch
{
    /// The module's end, or its failure, logs out instead of calling `closeHandler`.
    bool exitToLoginScreen = false;
    std::shared_ptr<BaseUserVO> trainee{};      ///< None for the logged-in user.
    std::optional<CredentialsVO> credentials{}; ///< None for those of the login.
    const QObject *context = nullptr;           ///< The handler needs one.
    std::function<void()> closeHandler{};
};

/// What features may ask of the app's main controller, which lies above them. For the other direction see `AppEvents`.
class IMainController : public Singleton<IMainController>
{
public:
    virtual ~IMainController() = default;

    /// Installs the user of a login and sets the permissions; none removes the user and leaves the permissions.
    virtual void setUserData(std::shared_ptr<BaseUserVO> user) = 0;
    /// Empties all that is kept of the user's session, and removes the user.
    virtual void clearData() = 0;
    /// Ends the session, closes whatever is open and shows the login screen. Sends nothing to the servers.
    virtual void logout() = 0;

    /// Replaces the string table. Only the answer to the latest request counts, and only its handlers are called.
    virtual void loadStrings(const QString &code, const QObject *context = nullptr, std::function<void()> handler = {},
                             std::function<void()> failureHandler = {}) = 0;
    virtual void setLastProductType(const EnumVO &product) = 0;

    /// Loads the products and the user's settings, then goes home.
    virtual void loadAdminPanel() = 0;
    virtual void loadTrainingApp(TrainingLaunch launch) = 0;
    virtual void loadTrainingAppDemo() = 0;

    /// Composes the credentials sheet of a new training ID and has it e-mailed.
    virtual void generateAndSendPDF(const QString &userName, const QString &password, const QString &productId) = 0;
};
