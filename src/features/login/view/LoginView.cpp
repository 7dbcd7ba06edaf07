/*
 * Drives the login screen as one panel whose content is swapped by show(), whether navigation, a
 * button, an error or the network brings the change. Input is checked here and then handed to the
 * login controller, and signing in stays locked until show() or a new activation frees it. The
 * stored credentials fill both fields on activation and again when a session is cleared. Error and
 * notice texts outlive a change of content.
 */
#include "features/login/view/LoginView.h"

#include "base/util/Logger.h"
#include "features/login/controller/LoginController.h"
#include "features/login/vo/LoginNotificationVO.h"
#include "session/model/MainModel.h"
#include "session/model/ProductType.h"
#include "session/util/ProductHelper.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/NavigationController.h"
#include "ui/navigation/UIController.h"
#include "ui/navigation/UIUtil.h"
#include "ui/theme/ColorStyleModel.h"
#include "ui/theme/Theme.h"

#include <QGuiApplication>

LoginView::LoginView(QObject *parent)
    : BaseView(parent)
    , m_panelVisible(MainModel::instance()->showLoginPanel())
{
    setNavigationPanelVisible(false);

    connect(MainModel::instance(), &MainModel::networkStatusChanged, this, &LoginView::serverConnectionHandle);
    connect(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged, this, &LoginView::backgroundChanged);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &LoginView::onApplicationStateChanged);
    connect(LoginController::instance(), &LoginController::goToTrainingFailed, this, [this] { setHasChosen(false); });
    connect(&m_resetForm, &PasswordResetForm::finished, this, &LoginView::switchState);
    // Many a session never leaves this screen, and must not leave its password in the form.
    connect(AppEvents::instance(), &AppEvents::sessionCleared, this, &LoginView::fillInCredentials);
}

void LoginView::open(QLatin1StringView state, std::any data)
{
    NavigationController::instance()->goToView(AppViews::LOGIN_VIEW, {.state = ViewStateVO{state, std::move(data)}});
}

QString LoginView::background()
{
    // The training module has no background of its own.
    const QString key =
        ProductHelper::getProductBackground(MainModel::instance()->lastProductType(), Theme::schemeName());
    return key.isEmpty() ? ProductHelper::getProductBackground(std::nullopt, Theme::schemeName()) : key;
}

void LoginView::setState(const ViewStateVO &state)
{
    // The type held in the data tells the payloads apart: a cast to another type gives null, and
    // the old text then stays. An error must therefore be put in as a QString, since a bare
    // literal would be passed over.
    if (const auto *errorText = std::any_cast<QString>(&state.data))
        m_errorText = *errorText;
    if (const auto *notice = std::any_cast<LoginNotificationVO>(&state.data)) {
        m_noticeHeader = notice->header;
        m_noticeBody = notice->body;
    }

    static const QHash<QString, Content> contents{{FORGOT_PASSWORD_STATE, PasswordReset},
                                                  {SELECT_APP_STATE, Choice},
                                                  {NOTIFICATION_STATE, Notice},
                                                  {UPDATE_VERSION_STATE, Update}};
    // A name outside the table, the normal state among them, shows the sign-in form.
    show(contents.value(state.name, SignIn));
}

// Both locks are lifted even when the content stays the same, which is how a failed sign-in gives
// the button back.
void LoginView::show(Content content)
{
    UIController::instance()->hideIdleApplicationSpinner();
    m_content = content;
    m_signingIn = false;
    m_hasChosen = false;
    if (content == PasswordReset)
        m_resetForm.open();
    else
        m_resetForm.close();
    if (content != SignIn)
        m_serverChooser.hide();
    emit changed();
}

void LoginView::onViewActivate()
{
    BaseView::onViewActivate();
    m_signingIn = false;
    emit changed();

    // Hiding first also drops a list still on its way; the chooser is then asked for again only if
    // a test server is stored.
    m_serverChooser.hide();
    if (m_content == SignIn && !MainModel::instance()->noltServer().isEmpty())
        m_serverChooser.showServers();
    fillInCredentials();
}

void LoginView::fillInCredentials()
{
    const CredentialsVO &last = MainModel::instance()->credentials();
    m_userName = last.save ? last.userName : QString();
    m_password = last.save ? last.password : QString();
    emit fieldsChanged();
}

void LoginView::loginClickHandler()
{
    if (m_signingIn)
        return;

    // The trimmed name goes back into the field, but the password is sent as typed: " anna "
    // becomes "anna", while " x " keeps its spaces.
    m_userName = m_userName.trimmed();
    emit fieldsChanged();
    UIUtil::clearFocus();

    if (const QString error = validateCreds(); !error.isEmpty()) {
        showError(error);
        return;
    }
    // Set before the call, so that an answer given during it can still lift the lock.
    m_signingIn = true;
    emit changed();
    LoginController::instance()->login({m_userName, m_password});
}

QString LoginView::validateCreds() const
{
    // This comes before the network check, so an empty form reports a wrong login even when
    // offline.
    if (m_userName.isEmpty() || m_password.trimmed().isEmpty())
        return MainModel::localized("INCORRECTLOGIN");
    if (!MainModel::instance()->isNetworkConnectionAvailable())
        return MainModel::localized("NoInternetConnection");
    return {};
}

void LoginView::showError(const QString &text)
{
    // The text must be in place before show(), whose signal makes the error line be read again.
    m_errorText = text;
    show(SignIn);
    emit shake();
    Logger::logError(text);
}

void LoginView::hideError()
{
    m_errorText.clear();
    show(SignIn);
}

void LoginView::demoClickHandler()
{
    UIUtil::clearFocus();
    IMainController::instance()->loadTrainingAppDemo();
}

void LoginView::passwordFocusInHandler()
{
    m_password.clear();
    emit fieldsChanged();
    hideError();
}

void LoginView::switchState()
{
    UIUtil::clearFocus();
    // The end of a reset lands here too, and as the form signals it only while open, it leads back
    // to signing in.
    show(m_content == SignIn ? PasswordReset : SignIn);
}

void LoginView::viewDataHandler()
{
    LoginController::loadApp(ProductType::ADMIN_PANEL);
    show(SignIn);
}

void LoginView::goToTrainingsHandler()
{
    // Locked first, because a failure signalled during the call has to unlock the choice again.
    setHasChosen(true);
    LoginController::instance()->goToTraining();
}

void LoginView::logoutHandler()
{
    LoginController::logout();
}

void LoginView::setHasChosen(bool hasChosen)
{
    m_hasChosen = hasChosen;
    emit changed();
}

void LoginView::serverConnectionHandle(bool available)
{
    if (available)
        hideError();
    else
        showError(MainModel::localized("NoInternetConnection"));
}

/// Back from the background, no field takes the focus by itself.
void LoginView::onApplicationStateChanged(Qt::ApplicationState state) const
{
    if (state != Qt::ApplicationActive && MainModel::instance()->currentView() == AppViews::LOGIN_VIEW
        && MainModel::instance()->showLoginPanel())
        UIUtil::clearFocus();
}
