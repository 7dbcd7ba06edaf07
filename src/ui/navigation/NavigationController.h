#pragma once

#include "base/platform/AppScope.h"
#include "base/util/CallScope.h"
#include "ui/help/HelpPage.h"
#include "ui/help/HelpTextPlacement.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/Arrival.h"

/// The one way in which the app changes screens and opens its help.
class NavigationController : public Singleton<NavigationController>
{
public:
    /// Pushes the screen, or pops down to it when it is in the stack.
    void goToView(const QString &name, Arrival arrival = {});
    /// Four frames later the session model announces that the app has gone home.
    void goToHome();
    /// Closes the dialogs and the help first.
    void returnHome();

    /// Explains the training details panel while that shows, else the active screen.
    void showHelpOverlay();
    void hideHelpOverlay();

    /// Shows the active screen's tour, if it has one. The handler replaces that of an unfinished tour.
    void showFirstTimeLoginOverlay(const QObject *context, std::function<void()> completeHandler);
    /// Ends a tour without calling its handler.
    void hideFirstTimeLoginOverlay();

    /// What can be seen of the screen under the help now, in application coordinates: the training details panel
    /// where it shows, and the screen beside it.
    static HelpTextPlacement::Content screenContent();

private:
    friend class AppScope;
    NavigationController() = default;

    static void composeHelpOverlay();
    /// What the texts of an overlay that begins at `overlayLeft` must keep clear of on the screen now.
    static HelpPage::Surroundings surroundings(qreal overlayLeft);

    CallScope m_homeAnnouncements;
    CallScope m_pendingHelp;
    CallScope m_tour;
};
