/*
 * Connects the signals of the running commands and of the network monitor to spinners and popups,
 * so that the session code needs no knowledge of the interface. Each connection has `context` as
 * its receiver and ends with it. Call it once for a context: a second call would connect
 * everything again, and each failure would be reported twice.
 */
#include "app/Wiring.h"

#include "session/business/RunningCommands.h"
#include "session/controller/NetworkController.h"
#include "session/model/MainModel.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupFactory.h"

namespace {

void reportFailures(const QString &message)
{
    // The popup is shown first, as its result is the argument of `abandonLoads`.
    UIController::instance()->abandonLoads(
        PopupFactory::instance()->showPopup(PopupTypes::MESSAGE_POPUP, {.message = message}));
}

void reportLostConnection(const QObject *context)
{
    PopupFactory *popups = PopupFactory::instance();
    // Must come before the new popup is shown, or it would be hidden with the others.
    popups->hideAllPopups();
    UIController::instance()->abandonLoads(popups->showPopup(
        PopupTypes::MESSAGE_POPUP, {.message = MainModel::instance()->getLocalizedString("lostConnection"),
                                    .context = context,
                                    .okHandler = [] { IMainController::instance()->logout(); }}));
}

} // namespace

void connectSessionToInterface(const QObject *context)
{
    UIController *ui = UIController::instance();

    const RunningCommands *commands = RunningCommands::instance();
    QObject::connect(commands, &RunningCommands::spinnerRequested, context, [ui] { ui->showApplicationSpinner(); });
    QObject::connect(commands, &RunningCommands::spinnerReleased, context, [ui] { ui->hideApplicationSpinner(); });
    QObject::connect(commands, &RunningCommands::failuresReported, context, reportFailures);

    const NetworkController *network = NetworkController::instance();
    // The lambda may keep the bare pointer, because the connection is gone once `context` is
    // destroyed.
    QObject::connect(network, &NetworkController::connectionLost, context,
                     [context] { reportLostConnection(context); });
    QObject::connect(network, &NetworkController::foundOffline, context, [ui] { ui->hideAllSpinners(); });
}
