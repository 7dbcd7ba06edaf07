#pragma once

#include "base/platform/Clock.h"
#include "support/AppFixture.h"

#include <QElapsedTimer>

#include <functional>

class RoadFixture;

/// One of the app's main roads: who walks it, the taps that take them along, and the requests made on the way.
struct Road
{
    enum Start { AtTheForm, AtHome };

    const char *name;
    const char *account;
    /// At home, the account is signed in first; at the form, signing in is part of the road.
    Start start;
    /// False where a step could not be taken, as after a failure.
    std::function<bool(RoadFixture &)> walk;
    /// The stand-in's methods or paths that the walk calls.
    QStringList requests;
    /// Who walks the road next on the same device, where the usual one would rightly see some of the same.
    const char *nextAccount = nullptr;
};

/// Every main road of the app. A new road is one more row.
const QList<Road> &mainRoads();

inline void PrintTo(const Road &road, std::ostream *out)
{
    *out << road.name;
}

/// Walks the roads whatever the servers answer. Its steps give up, rather than fail, where a control cannot be
/// reached, so that a road can meet a fault anywhere and the test can look at what is left.
class RoadFixture : public AppFixture
{
public:
    using AppFixture::AppFixture;
    using AppFixture::find;
    using AppFixture::findAll;
    using AppFixture::isReachable;
    using AppFixture::isShown;
    using AppFixture::localized;
    using AppFixture::restart;
    using QuickTest::advance;
    using QuickTest::waitFor;
    using ScopedTest::allowWarning;

    /// Lets the app come to rest, also past requests that are never answered.
    void rest();
    /// Lets time pass until the app sees that the servers can be reached again.
    void reconnect();
    /// Taps the control once the app is at rest, if a finger can reach it.
    bool step(const Target &control, std::optional<QPointF> point = {});
    bool fill(const Target &field, const QString &text);
    bool pick(const QString &combo, const QString &label);
    bool pickRow(const QString &list, const QString &label);
    void key(Qt::Key key) { press(key); }
    /// Sends the login form, and answers the questions of organisation and saved password as `signIn` does.
    bool submit(const QString &account, const QString &password = StandIn::PASSWORD);
    /// From the login form to the administration panel, as `signIn` goes, for as far as the answers allow.
    bool enter(const QString &account, const QString &password = StandIn::PASSWORD);
    bool isHome() const;

    /// Walks the road from where it starts.
    bool walk(const Road &road);
    /// Closes every dialog as a user would: confirms a message and declines a question. False where one is left.
    bool dismissAll();
    /// Whether something still holds the app: a blocker, a running command or a dialog.
    QStringList leftovers() const;
    /// Logs out from wherever the road ended; false where the user cannot.
    bool leave();
    /// Nobody is signed in, and anybody could.
    bool isAtTheForm() const;

    /// From now on the target neither acts nor answers, and time passes while only its requests are on their way.
    /// None ends the silence.
    void silence(const QString &target);
    bool isWaitingForPeer() const override;

    static int runningCommands();
    static int openDialogs();

    QString missed;

private:
    /// Lets the answers arrive, and the requests that nobody answers time out.
    void settleRequests();
    int silentInFlight() const;

    QString m_silent;
    /// When each request to the silent target was first counted, on the stepped clock.
    mutable QList<Clock::Duration> m_silentSeen;
    mutable QElapsedTimer m_lastCount;
};
