/*
 * Decides from probe results whether the session is online, and runs the timers that follow from
 * it. Requests for a check, the timers and interface changes lead to a probe by NetworkHelper,
 * whose answer comes back through onProbeResult. There a failure may be retried; otherwise the
 * model's flag is updated, the signals go out and the waiting handlers are called. The check in
 * progress, its remaining retries and the list of handlers are shared state, so overlapping
 * requests end up in one check.
 */
#include "session/controller/NetworkController.h"

#include "base/util/Logger.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/consts/ServerConsts.h"
#include "session/model/MainModel.h"
#include "session/net/NetworkHelper.h"
#include "session/util/Guard.h"

#include <utility>

namespace {

constexpr QLatin1StringView RENEW_LABEL{"Renew token"};
constexpr QLatin1StringView LOST_CONNECTION_LABEL{"Check lost connection"};

void startLogged(Timer &timer, Clock::Duration period, const QString &label)
{
    // A running timer keeps its current interval: starting it again does not put off the next
    // tick. That is why resetRenewTokenTimer has to stop it first.
    if (timer.isActive())
        return;
    Logger::logDebug(label + " timer started!");
    timer.start(period);
}

void stopLogged(Timer &timer, const QString &label)
{
    if (!timer.isActive())
        return;
    Logger::logDebug(label + " timer stopped!");
    timer.stop();
}

} // namespace

NetworkController::NetworkController()
{
    // Single-shot because each failed result arms it anew with a longer delay.
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &Timer::timeout, this, &NetworkController::retry);
    connect(&m_lostConnectionTimer, &Timer::timeout, this, &NetworkController::checkConnection);
    connect(&m_renewTokenTimer, &Timer::timeout, this, &NetworkController::renewToken);

    const NetworkHelper *helper = NetworkHelper::instance();
    connect(helper, &NetworkHelper::networkStatusChanged, this, &NetworkController::onProbeResult);
    connect(helper, &NetworkHelper::interfacesChanged, this, &NetworkController::onInterfacesChanged);
}

void NetworkController::init()
{
    // Sets the flag directly instead of through changeAvailability, so starting offline neither
    // emits connectionLost nor starts the probes at intervals.
    MainModel::instance()->setNetworkConnectionAvailable(NetworkHelper::getConnectionInfo().hasConnection());
}

void NetworkController::watchInterfaces()
{
    NetworkHelper::instance()->watchInterfaces();
}

void NetworkController::checkNetworkConnection(int retries, const QObject *context, Handler<bool> handler)
{
    // Queued before the test below, so that a request which joins a running check is answered with
    // it. Without a context object the handler is never called, and the check serves just to
    // update the flag.
    m_waiting.append({context, std::move(handler)});
    if (std::exchange(m_checking, true))
        return;
    m_checkCount = m_currentCheckNum = retries;
    checkConnection();
}

void NetworkController::checkConnection()
{
    NetworkHelper::instance()->checkNetworkConnection();
}

/// Every result counts for the running check, whichever probe it came from.
void NetworkController::onProbeResult(bool available)
{
    MainModel *model = MainModel::instance();
    // Works on a copy because the handler may call stopVJNetworkCheckTimer, which clears
    // m_questionnaire while the handler is still running. If the context object has been
    // destroyed, the result is treated as in normal mode.
    if (const Listener questionnaire = m_questionnaire; questionnaire.context) {
        // With the flag set beforehand, nothing below takes the result for a change.
        model->setNetworkConnectionAvailable(available);
        questionnaire.tell(available);
    }

    // With 2 retries, the first failure waits 2 seconds, the second 4, and the third finds the
    // counter at 0 and falls through as final.
    if (!available && m_currentCheckNum > 0) {
        m_retryTimer.start(retryDelay());
        return;
    }
    m_retryTimer.stop();
    // With both counters at zero, a later probe outside a check has no retries, so its first
    // failure is final.
    m_checkCount = m_currentCheckNum = 0;

    if (available != model->isNetworkConnectionAvailable())
        changeAvailability(available);
    // Emitted after each final failure, even when the flag was already down, unlike
    // connectionLost.
    if (!available)
        emit foundOffline();

    // A handler that asks for another check is answered in this same pass.
    while (!m_waiting.isEmpty())
        m_waiting.takeLast().tell(available);
    // Cleared after the loop; any earlier, a handler's request would start a new check while the
    // old one is still handing out its result.
    m_checking = false;
}

std::chrono::seconds NetworkController::retryDelay() const
{
    // Doubles with each retry used: for a check with 3 retries the shifts are 0, 1 and 2, giving
    // 2, 4 and 8 seconds.
    return std::chrono::seconds(2 << (m_checkCount - m_currentCheckNum));
}

void NetworkController::retry()
{
    checkConnection();
    Logger::logDebug("Check connection with delay: " + QString::number(retryDelay().count()) + 's');
    // Lowered after the log line, so that the logged delay is the one just waited and not the
    // next.
    --m_currentCheckNum;
}

void NetworkController::changeAvailability(bool available)
{
    // The flag changes before the signals go out, so their receivers already read the new state
    // from the model.
    MainModel::instance()->setNetworkConnectionAvailable(available);
    if (available) {
        Logger::log("Network connection available", Logger::NETWORK_MESSAGE_TYPE);
        stopLogged(m_lostConnectionTimer, LOST_CONNECTION_LABEL);
        emit connectionRestored();
    } else {
        Logger::log("Network connection isn't available!", Logger::ERROR_MESSAGE_TYPE);
        stopTokenRenewTimer();
        emit connectionLost();
        startConnectionCheckTimer();
    }
}

void NetworkController::onInterfacesChanged()
{
    const NetConnectionInfo info = NetworkHelper::getConnectionInfo();
    Logger::logNetwork("Network Interfaces change: has mbile: " + Value(info.hasMobile).toString()
                       + ", has wifi: " + Value(info.hasWifi).toString());
    // The interfaces alone do not settle the flag; the probe's result does.
    checkConnection();
}

void NetworkController::startConnectionCheckTimer()
{
    startLogged(m_lostConnectionTimer, ServerConsts::CHECK_CONNECTION_DELAY, LOST_CONNECTION_LABEL);
}

void NetworkController::startTokenRenewTimer()
{
    startLogged(m_renewTokenTimer, ServerConsts::TOKEN_RENEWER_DELAY, RENEW_LABEL);
}

void NetworkController::stopTokenRenewTimer()
{
    stopLogged(m_renewTokenTimer, RENEW_LABEL);
}

void NetworkController::resetRenewTokenTimer()
{
    stopTokenRenewTimer();
    startTokenRenewTimer();
}

void NetworkController::renewToken()
{
    if (MainModel::instance()->user())
        Commands::runEvent(CommandEvent::RENEW_TOKEN, {}, {.context = this, .fault = [this] { sessionExpiring(); }});
}

void NetworkController::sessionExpiring()
{
    Logger::logDebug("sessionExpiring handler!");
}

void NetworkController::switchToVJLostConnectionHandler(const QObject *context, Handler<bool> handler)
{
    m_questionnaire = {context, std::move(handler)};
}

void NetworkController::stopVJNetworkCheckTimer()
{
    m_questionnaire = {};
    // While the flag is down, the interval probes are left as they are, so a running search for
    // the connection goes on.
    if (MainModel::instance()->isNetworkConnectionAvailable())
        stopLogged(m_lostConnectionTimer, "Check network issues");
    startTokenRenewTimer();
}

void NetworkController::Listener::tell(bool available) const
{
    // The context is a QPointer and turns null when its object is destroyed, so a handler is not
    // run for an object that is gone.
    if (context)
        runGuarded([&] { handler(available); });
}
