#pragma once

#include "support/QuickTest.h"
#include "support/StandIn.h"
#include "ui/theme/ColorStyles.h"

#include <QSet>

class PavletMobile;

/// Base of every journey: the whole app in its window, with a fresh data folder and stand-in servers of its own.
///
/// Time is stepped, and stands still while a request is on its way. A journey fails on any warning, on an uncaught
/// error and on a string key that has no text.
class AppFixture : public QuickTest
{
protected:
    /// The options are the stand-in's, such as `{"--trainings", "500"}`.
    explicit AppFixture(const QStringList &standInOptions = {});
    ~AppFixture() override;

    /// Starts the app and lets it come to rest on the login screen. Script the stand-in and choose a device first.
    void launch();
    /// Quits, and starts again on the same data folder.
    void restart();
    /// Launches if need be, and takes an account through the login screen to the administration panel. It declines to
    /// have the password remembered, and picks the first of several organisations.
    void signIn(const QString &account);
    /// Only fills in the login form and sends it.
    void submitLogin(const QString &account, const QString &password = StandIn::PASSWORD);
    /// Shows a screen without the taps that lead there.
    void goToView(const QString &name);

    /// Steps time until no request, frame delay or animation is left, but for those that never end. A help page that
    /// has come to rest then must read cleanly; see `expectHelpReadsCleanly`.
    void settle();
    /// Steps time until the condition holds; ends the test if it never does.
    void waitUntil(const std::function<bool()> &condition, const QString &what = "the condition holds");
    /// Waits until the stand-in has received `count` calls of `target`, and gives all that it has received. A request
    /// that the app has sent may still be on its way there, above all one whose answer a script holds back.
    QList<StandIn::Call> waitForCalls(const QString &target, qsizetype count);
    /// Lets time run although so many requests are unanswered: those that a script holds, or a paused stream.
    void allowPendingRequests(int count) { m_pendingAllowed = count; }
    /// Lets a key go without a text, for a test that provokes that.
    void allowMissingString(const QString &key) { m_mayBeMissing.insert(key); }

    /// Whether a finger could touch the control now: it shows, is enabled, is in view and lies under no blocker.
    bool isReachable(const Target &target, std::optional<QPointF> point = {}) const;
    /// Waits until every request on its way has been answered and the control can be reached, taps it, and settles.
    /// So a spinner that a load puts up never takes the tap. `QuickTest::tap` does only the tap.
    void tap(const Target &target, std::optional<QPointF> point = {});
    /// Taps the visible control of that name at `index`, in the order of the tree. The controls are looked up afresh
    /// until that one can be reached, so that those on their way out, such as the boxes of a question that its dialog
    /// is leaving, are not the ones tapped.
    void tapNth(const QString &name, int index);
    using QuickTest::type;
    /// Waits as `tap` does until the field can be reached, and replaces its text.
    void type(const Target &field, const QString &text);

    /// For a journey that changes the scheme and must see the change, `preferred` or the next one after it that the
    /// device does not show of its own accord: neither the default nor the one that scripts/screenshots has stand in
    /// for it.
    static ColorStyleVO changedScheme(const ColorStyleVO &preferred);
    static QString currentView();
    /// The text of a key in the language in force.
    static QString localized(const QString &key);

    bool isWaitingForPeer() const override;
    /// The window makes skins ahead a little at a time between its frames, as for the first training that a coach
    /// opens, and has some left to make.
    bool isMakingSkins() const;

    // What a designer checks by eye, with the figures in the message when it fails. In design pixels.
    /// Two edges that are drawn to be one, within a pixel.
    static testing::AssertionResult linedUp(qreal edge, qreal other);
    static testing::AssertionResult liesWithin(const QRectF &shape, const QRectF &room);
    /// `left` ends at least `gap` before `right` begins.
    static testing::AssertionResult standApart(const QRectF &left, const QRectF &right, qreal gap);
    /// All that `dialog` shows, the labels that it paints among it, keeps the dialog padding from the edges of its
    /// ground, which may be the dialog itself.
    static testing::AssertionResult keepsDialogPadding(const QQuickItem *dialog, const QQuickItem *ground);

    StandIn standIn;

private:
    void quit();
    /// The help page that shows reads cleanly over the screen: its ground hides each text of the screen whole or
    /// leaves it whole, a text without a ground covers none and stands so far off them that it does not read as one
    /// with them, its icon covers none, and it stands near its ring or where its bubble puts it.
    void expectHelpReadsCleanly();
    void waitUntilReachable(const Target &target, std::optional<QPointF> point);

    std::unique_ptr<PavletMobile> m_app;
    QSet<QString> m_mayBeMissing;
    int m_pendingAllowed = 0;
    /// The help page last checked, where it stood.
    QString m_helpSeen;
};
