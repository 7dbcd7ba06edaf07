#pragma once

#include "features/login/view/PasswordResetForm.h"
#include "features/login/view/TestServerChooser.h"
#include "ui/navigation/AppViews.h"
#include "ui/view/BaseView.h"

#include <any>

/// The first screen, and the one that every logout returns to: one panel whose content depends on the state.
class LoginView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString background READ background NOTIFY backgroundChanged)
    Q_PROPERTY(bool panelVisible MEMBER m_panelVisible CONSTANT)
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(bool takesLogoTaps READ takesLogoTaps NOTIFY changed)
    Q_PROPERTY(QString userName MEMBER m_userName NOTIFY fieldsChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY fieldsChanged)
    Q_PROPERTY(QString errorLine READ errorLine NOTIFY changed)
    Q_PROPERTY(bool canSignIn READ canSignIn NOTIFY changed)
    Q_PROPERTY(bool canChoose READ canChoose NOTIFY changed)
    Q_PROPERTY(QString noticeHeader READ noticeHeader NOTIFY changed)
    Q_PROPERTY(QString noticeBody READ noticeBody NOTIFY changed)
    Q_PROPERTY(PasswordResetForm *resetForm READ resetForm CONSTANT)
    Q_PROPERTY(TestServerChooser *serverChooser READ serverChooser CONSTANT)

public:
    /// May carry an error text. The screen keeps it, and shows it again whenever this state comes without one.
    static constexpr QLatin1StringView NORMAL_STATE = AppViews::LOGIN_NORMAL_STATE;
    static constexpr QLatin1StringView FORGOT_PASSWORD_STATE{"forgotPassword"};
    static constexpr QLatin1StringView SELECT_APP_STATE{"selection"};
    /// Carries a `LoginNotificationVO`.
    static constexpr QLatin1StringView NOTIFICATION_STATE{"notification"};
    static constexpr QLatin1StringView UPDATE_VERSION_STATE{"updateVersion"};

    /// What the panel shows in each state.
    enum Content { SignIn, PasswordReset, Choice, Notice, Update };
    Q_ENUM(Content)

    explicit LoginView(QObject *parent = nullptr);

    /// Navigates to this screen, in that state.
    static void open(QLatin1StringView state, std::any data = {});

    void setState(const ViewStateVO &state) override;
    void onViewActivate() override;

    Q_INVOKABLE void loginClickHandler();
    Q_INVOKABLE void demoClickHandler();
    Q_INVOKABLE void passwordFocusInHandler();
    /// From the sign-in form to the reset form, and back.
    Q_INVOKABLE void switchState();
    Q_INVOKABLE void viewDataHandler();
    Q_INVOKABLE void goToTrainingsHandler();
    Q_INVOKABLE void logoutHandler();

    /// A picture key.
    static QString background();
    Content content() const { return m_content; }
    bool takesLogoTaps() const { return m_content != Notice && m_content != Update; }
    QString errorLine() const { return m_signingIn ? QString() : m_errorText.toUpper(); }
    bool canSignIn() const { return !m_signingIn; }
    bool canChoose() const { return !m_hasChosen; }
    QString noticeHeader() const { return m_noticeHeader; }
    QString noticeBody() const { return m_noticeBody; }
    PasswordResetForm *resetForm() { return &m_resetForm; }
    TestServerChooser *serverChooser() { return &m_serverChooser; }

signals:
    void backgroundChanged();
    void changed();
    void fieldsChanged();
    /// The form has been found wanting.
    void shake();

private:
    void show(Content content);
    void setHasChosen(bool hasChosen);
    void fillInCredentials();
    /// Empty when the form may be sent.
    QString validateCreds() const;
    void showError(const QString &text);
    void hideError();
    void serverConnectionHandle(bool available);
    void onApplicationStateChanged(Qt::ApplicationState state) const;

    bool m_panelVisible;
    Content m_content = SignIn;
    QString m_userName;
    QString m_password;
    QString m_errorText;
    QString m_noticeHeader;
    QString m_noticeBody;
    bool m_signingIn = false;
    bool m_hasChosen = false;
    PasswordResetForm m_resetForm{this};
    TestServerChooser m_serverChooser{this};
};
