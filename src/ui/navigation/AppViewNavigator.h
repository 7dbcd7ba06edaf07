#pragma once

#include "base/util/CallScope.h"
#include "ui/navigation/Arrival.h"
#include "ui/navigation/NavigationPanel.h"
#include "ui/navigation/ScreenTransition.h"
#include "ui/view/ObjectList.h"

#include <QHash>

/// Owns the screens and shows one at a time, beside the navigation panel. `NavigationController` keeps the stack and
/// asks for each step; all the steps of one frame show as one change.
class AppViewNavigator : public Skinned
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(ObjectList *screens READ screens CONSTANT)
    Q_PROPERTY(ScreenTransition *transition READ transition CONSTANT)
    Q_PROPERTY(NavigationPanel *navigationPanel READ navigationPanel CONSTANT)
    Q_PROPERTY(bool changing READ isChanging NOTIFY changingChanged)

public:
    explicit AppViewNavigator(QObject *parent = nullptr);

    void navigateTo(const QString &name, bool backward, Arrival arrival = {});
    /// Gives the state to the active screen, or to the one that is on its way when that has arrived.
    void setActiveViewState(const std::optional<ViewStateVO> &state);

    BaseView *activeView() const { return m_transition.incoming(); }
    /// From a request until its screen is at rest.
    bool isChanging() const { return m_request.has_value() || m_transition.isRunning(); }

    ObjectList *screens() { return &m_screens; }
    ScreenTransition *transition() { return &m_transition; }
    NavigationPanel *navigationPanel() { return &m_panel; }

signals:
    void changingChanged();
    void viewChangeComplete();

private:
    /// What the steps since the last frame add up to.
    struct Request
    {
        ScreenTransition::Kind transition = ScreenTransition::Kind::None;
        QList<Arrival> arrivals;
        QList<BaseView *> discarded;
    };

    ScreenTransition::Kind getViewTransition(const QString &name, bool backward) const;
    BaseView *viewFor(const QString &name);
    void commit();
    void complete();
    void applyState(const std::optional<ViewStateVO> &state) const;

    QHash<QString, BaseView *> m_views;
    QString m_previousViewType;
    std::optional<Request> m_request;
    Request m_running;
    CallScope m_activeViewConnections;
    ObjectList m_screens{this};
    ScreenTransition m_transition{this};
    NavigationPanel m_panel{this};
};
