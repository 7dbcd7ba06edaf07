#pragma once

#include "base/platform/AppScope.h"
#include "ui/components/activityIndicator/UIActivityIndicator.h"
#include "ui/popup/BasePopup.h"
#include "ui/popup/TipStack.h"

/// Owns what belongs to no screen: the app-wide spinner with its input blocker, and the tips.
class UIController : public QObject, public Singleton<UIController>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(bool inputBlocked READ isInputBlocked NOTIFY inputBlockedChanged)
    Q_PROPERTY(TipStack *tips READ tips CONSTANT)

public:
    /// False while the help overlay or the tour shows.
    static bool canShowActivityIndicator();

    /// Shows are not counted: one hide ends them all. The blocker goes up even when the spinner is refused.
    void showApplicationSpinner(const QString &label = {}, int color = UIActivityIndicator::SCHEME_COLOR);
    void hideApplicationSpinner();
    /// Hides it unless a command that shows it is running; that command will hide it as it ends.
    void hideIdleApplicationSpinner();
    /// All but the app-wide one.
    void hideAllSpinners();

    UIActivityIndicator *applicationActivityIndicator() { return &m_applicationActivityIndicator; }
    bool isInputBlocked() const { return m_inputBlocked; }

    /// `report` tells the user that requests have failed: no spinner waits for them any longer.
    void abandonLoads(BasePopup *report);
    bool isReportingFailure() const { return m_failureReport && m_failureReport->isOpen(); }
    /// Null unless it is open.
    const BasePopup *failureReport() const { return isReportingFailure() ? m_failureReport : nullptr; }

    void showNotification(const QString &text);
    void showLoginNotification(std::unique_ptr<BaseNotificationTip> tip);
    void hideLoginNotification();
    TipStack *tips() { return &m_tips; }

signals:
    void inputBlockedChanged();
    void loadsAbandoned();

private:
    friend class AppScope;
    UIController();

    void setInputBlocked(bool blocked);

    UIActivityIndicator m_applicationActivityIndicator{this};
    TipStack m_tips{this};
    QPointer<BaseNotificationTip> m_loginNotification;
    QPointer<BasePopup> m_failureReport;
    bool m_inputBlocked = false;
};
