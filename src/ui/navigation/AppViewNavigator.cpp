/*
 * Gathers navigation steps into one pending request and shows them as a single change.
 * `navigateTo` only records; the deferred `commit` picks the screen last asked for, swaps it in
 * and plays the transition. When that ends, `complete` deletes discarded screens and delivers the
 * arrivals in the order in which they were asked for.
 */
#include "ui/navigation/AppViewNavigator.h"

#include "base/consts/AppConsts.h"
#include "base/util/MeasureUtil.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/UIUtil.h"
#include "ui/navigation/ViewRegistry.h"

AppViewNavigator::AppViewNavigator(QObject *parent)
    : Skinned(parent)
{
    connect(&m_transition, &ScreenTransition::finished, this, &AppViewNavigator::complete);
}

void AppViewNavigator::navigateTo(const QString &name, bool backward, Arrival arrival)
{
    if (!AppViews::namesScreen(name))
        return;
    if (!m_request) {
        m_request = Request{};
        MeasureUtil::callAfterNFrames(0, this, [this] { commit(); });
        emit changingChanged();
    }

    // A reference to the name that is overwritten at the end, so the discarding and the choice of
    // transition must come before that.
    const QString &left = m_previousViewType;
    // Taken out of the map now, so that the next visit builds it anew, but deleted only in
    // `complete`, since the transition may still draw it.
    if (backward && m_views.contains(left) && ViewRegistry::instance()->row(left).options.rebuilt)
        m_request->discarded.append(m_views.take(left));
    // The last step decides the transition, while arrivals and discarded screens add up.
    m_request->transition = getViewTransition(name, backward);
    m_request->arrivals.append(std::move(arrival));
    m_previousViewType = name;
}

void AppViewNavigator::setActiveViewState(const std::optional<ViewStateVO> &state)
{
    // An earlier request's state must not overtake this one.
    if (m_request)
        m_request->arrivals.append({.state = state});
    else if (m_transition.isRunning())
        m_running.arrivals.append({.state = state});
    else
        applyState(state);
}

ScreenTransition::Kind AppViewNavigator::getViewTransition(const QString &name, bool backward) const
{
    using enum ScreenTransition::Kind;
    if (m_previousViewType == AppViews::LOGIN_VIEW || name == AppViews::LOGIN_VIEW)
        return AppConsts::IS_MOBILE() ? CrossFade : None;
    return backward ? Pop : Push;
}

BaseView *AppViewNavigator::viewFor(const QString &name)
{
    const ViewRegistry::Row row = ViewRegistry::instance()->row(name);
    BaseView *view = m_views.value(name);
    if (!view) {
        view = row.create().release();
        // The parent owns the view from here on; the map and the list hold plain pointers.
        view->setParent(this);
        view->setObjectName(name);
        m_views.insert(name, view);
        m_screens.append(view);
    }
    if (row.options.data)
        view->setData(row.options.data());
    return view;
}

void AppViewNavigator::commit()
{
    // Completes a running change synchronously, so its arrivals are delivered before `m_running`
    // is replaced. Steps that their handlers ask for still join the pending request.
    m_transition.finish();
    m_running = *std::exchange(m_request, std::nullopt);

    BaseView *outgoing = activeView();
    BaseView *incoming = viewFor(m_previousViewType);
    // A push and a pop in one request can lead back to the same screen, which is then neither
    // deactivated nor activated.
    const bool differs = incoming != outgoing;
    if (differs && outgoing) {
        UIUtil::clearFocus();
        outgoing->onViewDeactivate();
    }

    m_transition.prepare(incoming, m_running.transition);
    m_panel.setShown(incoming->navigationPanelVisible(), false);
    connect(incoming, &BaseView::navigationPanelVisibleChanged, m_activeViewConnections.renew(),
            [this, incoming] { m_panel.setShown(incoming->navigationPanelVisible(), !isChanging()); });

    if (differs)
        incoming->onViewActivate();
    m_transition.play();
}

void AppViewNavigator::complete()
{
    const Request done = std::exchange(m_running, {});
    for (BaseView *view : done.discarded) {
        m_screens.remove(view);
        view->deleteLater();
    }
    emit changingChanged();
    for (const Arrival &arrival : done.arrivals) {
        arrival.callHandler();
        applyState(arrival.state);
    }
    emit viewChangeComplete();
}

void AppViewNavigator::applyState(const std::optional<ViewStateVO> &state) const
{
    if (state && activeView())
        activeView()->setState(*state);
}
