#include "support/AppFixture.h"

#include "app/MainController.h"
#include "app/PavletMobile.h"
#include "base/platform/FrameClock.h"
#include "session/net/HttpClient.h"
#include "ui/help/BaseTourOverlay.h"
#include "ui/help/HelpTextPlacement.h"
#include "ui/navigation/NavigationController.h"
#include "ui/navigation/UIUtil.h"
#include "ui/theme/ColorStyleController.h"
#include "ui/theme/ColorStyleModel.h"
#include "ui/theme/Theme.h"

#include <QLineF>
#include <QQmlEngine>
#include <QQmlIncubationController>

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace {

/// Whatever still moves after so many frames without a request, such as a spinner, is taken never to end.
constexpr int LONGEST_MOTION = 75;
/// A help text without a ground this near a text of the screen, beside it on its line or just above or below it,
/// reads as one with it.
constexpr QMarginsF HELP_READS_APART(72, 16, 72, 16);
/// A help text farther than this from its ring seems to explain something else.
constexpr qreal HELP_NEAR_RING = 120;

/// scripts/screenshots chooses the device and the scheme through the environment.
PlatformOverrides requestedDevice(PlatformOverrides device)
{
    // An unset variable, or one that is not a number, reads as 0 and leaves the density as it was.
    if (const int density = qEnvironmentVariableIntValue("PAVLET_TEST_DENSITY"))
        device.density = density;
    // "1080x1920" gives a width of 1080 and a height of 1920. Anything that does not split into
    // two parts, an unset variable included, leaves the size alone.
    if (const QStringList sides = qEnvironmentVariable("PAVLET_TEST_SCREEN").split('x'); sides.size() == 2) {
        device.screenWidth = sides[0].toInt();
        device.screenHeight = sides[1].toInt();
    }
    return device;
}

/// The scheme that scripts/screenshots asks for, which stands in for the default, or the default.
ColorStyleVO requestedScheme()
{
    const auto scheme = std::ranges::find(ColorStyles::PROVIDER, qEnvironmentVariable("PAVLET_TEST_SCHEME"),
                                          [](const ColorStyleVO &style) { return QString(style.name); });
    // A name that no scheme bears falls back to the default.
    return scheme == ColorStyles::PROVIDER.end() ? ColorStyles::DEFAULT : *scheme;
}

// Puts the requested scheme in the place of the default, now and whenever the app goes back to the
// default. The connection ends with `context`.
void useRequestedScheme(const QObject *context)
{
    const ColorStyleVO scheme = requestedScheme();
    // Without this return, each change to the default would be answered by applying the default
    // again.
    if (scheme == ColorStyles::DEFAULT)
        return;
    const auto replaceDefault = [scheme] {
        // Applying the scheme may bring the signal back here, but by then the default is no longer
        // in force, so it stops.
        if (ColorStyleModel::instance()->currentColorStyle() == ColorStyles::DEFAULT)
            ColorStyleController::instance()->applyColorStyle(scheme);
    };
    QObject::connect(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged, context, replaceDefault);
    // The signal tells only of later changes; this covers the scheme already in force.
    replaceDefault();
}

// The point is brought into the item's own coordinates, so scaling and moving are allowed for. The
// edges belong to the item, and an item without a size holds nothing.
bool holds(const QQuickItem *item, QPointF scenePoint)
{
    return QRectF({}, item->size()).contains(item->mapFromScene(scenePoint));
}

/// Of `target` and the input blockers, the one that a touch at the point meets first; null for none.
const QQuickItem *firstMet(const QQuickItem *item, const QQuickItem *target, QPointF scenePoint)
{
    // A hidden or disabled item takes its whole subtree out of the search. The point rules out a
    // subtree only if the item clips, since children may otherwise reach beyond their parent.
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !holds(item, scenePoint)))
        return nullptr;
    // The point is not tested here, so the caller must know that it lies on the target. What lies
    // inside the target is not searched and so cannot cover it.
    if (item == target)
        return item;

    // Siblings are painted by z, and in their own order where z is equal, which the stable sort
    // keeps. Read backwards, the topmost comes first: A, B and C with z 0, 1 and 0 are visited as
    // B, C, A.
    QList<QQuickItem *> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem *child : std::views::reverse(children)) {
        if (const QQuickItem *met = firstMet(child, target, scenePoint))
            return met;
    }
    // A type written in QML has a suffix added to its class name, so only the beginning is
    // compared.
    const bool blocks = QByteArray(item->metaObject()->className()).startsWith("InputBlocker");
    return blocks && holds(item, scenePoint) ? item : nullptr;
}

} // namespace

AppFixture::AppFixture(const QStringList &standInOptions)
    : standIn(standInOptions)
{
    AppSettings settings = standIn.settings();
    // The device has to be settled before the scope restarts, since the scope is given these
    // settings.
    settings.platform = requestedDevice(settings.platform);
    restartScope(settings);
}

AppFixture::~AppFixture()
{
    quit();
    // The app's requests end before their servers do.
    closeWindow();
    // `standIn` is a member and is destroyed only after this body, so the servers outlast the
    // scope too.
    endScope();
}

void AppFixture::launch()
{
    m_app = std::make_unique<PavletMobile>();
    QObject::connect(MainModel::instance(), &MainModel::stringMissing, m_app.get(), [this](const QString &key) {
        EXPECT_TRUE(m_mayBeMissing.contains(key)) << "standin/strings/en-US has no text for " << key.toStdString();
        // A key is reported once; from then on it counts as one that may be missing.
        m_mayBeMissing.insert(key);
    });
    // Comes before `attach` shows the window, so the first frame already has the requested scheme.
    useRequestedScheme(m_app.get());
    attach(m_app->window());
    settle();
}

void AppFixture::quit()
{
    // The destructor calls this as well, when the app may never have been launched.
    if (!m_app)
        return;
    MainController::onExit();
    m_app.reset();
    // Read once the app is gone, so that errors raised while it shuts down count too.
    EXPECT_THAT(logText().toStdString(), testing::Not(testing::ContainsRegex("Uncaught Error|Thrown Object")));
}

void AppFixture::restart()
{
    quit();
    restartScope();
    launch();
}

void AppFixture::signIn(const QString &account)
{
    if (!m_app)
        launch();
    submitLogin(account);
    // Which of these questions come up depends on the account. Each tap settles before it returns,
    // so the next check sees the screen that the last answer led to.
    if (isShown("organizationButton"))
        tap(findAll("organizationButton").first());
    // Other dialogs may have a `noButton` too, so the message must be the one about the password.
    if (isShown("noButton") && text("messageLabel") == localized("RememberPasswordLogin"))
        tap("noButton");
    if (isShown("viewDataButton"))
        tap("viewDataButton");

    // Asks the stack and not the current view, so a view that has opened on top of the home screen
    // does no harm.
    waitUntil([] { return MainModel::instance()->viewStack().contains(AppViews::HOME_VIEW); },
              "the home screen is reached");
    settle();
}

void AppFixture::submitLogin(const QString &account, const QString &password)
{
    type("userNameField", account);
    type("passwordField", password);
    tap("loginButton");
}

void AppFixture::goToView(const QString &name)
{
    NavigationController::instance()->goToView(name);
    settle();
}

void AppFixture::settle()
{
    // Lets events already queued run first, since they may start a request or an animation.
    flush();
    for (int quietFrames = 0; quietFrames < LONGEST_MOTION; ++quietFrames) {
        // A request starts the count again, since its answer may set new things in motion. One
        // seen at frame 40 allows up to 74 more frames after the next. The wait for the answer
        // itself happens inside `frames`.
        if (isWaitingForPeer())
            quietFrames = 0;
        else if (FrameClock::instance()->isIdle() && !isAnimating())
            break;
        frames(1);
    }
    expectHelpReadsCleanly();
}

void AppFixture::expectHelpReadsCleanly()
{
    HelpOverlay *overlay = UIUtil::getFirstTimeLoginOverlay();
    // The overlay of the first login goes before the ordinary one if both are there.
    if (!overlay || !overlay->isVisible())
        overlay = UIUtil::getHelpOverlay();
    if (!overlay || !overlay->isVisible())
        return;
    const auto *page = qobject_cast<const HelpPage *>(overlay->dataProvider().value(overlay->selectedIndex()));
    // A page still fading in is not judged; a later `settle` gets to it.
    if (!page || !page->skin() || !page->hasSurroundings() || page->skin()->opacity() < 1)
        return;
    const auto drawn = [&](const char *name) {
        const QQuickItem *item = find(name, page->skin());
        // A part that is absent or hidden gives an empty rectangle, which the checks below read as
        // not drawn.
        return item && item->isVisible() ? UIUtil::globalRect(item) : QRectF();
    };
    const QRectF block = drawn("helpTextBlock");
    const QRectF ground = drawn("helpTextGround");
    const QRectF icon = drawn("helpIcon");
    const QRectF whole = icon.isEmpty() ? block : block | icon;
    const std::string name = text(find("helpHeader", page->skin())).toStdString();
    const QString seen = QString("%1 at %2, %3").arg(QString::fromStdString(name)).arg(block.x()).arg(block.y());
    // Page and place together are the key: the same page at the same spot is checked once, and
    // again if it has moved.
    if (std::exchange(m_helpSeen, seen) == seen)
        return;

    const auto at = [](const QRectF &rect) {
        return QString("(%1, %2, %3 x %4)")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height())
            .toStdString();
    };
    for (const QRectF &line : NavigationController::screenContent().texts) {
        if (!ground.isEmpty()) {
            // A text wholly under the ground is hidden and one wholly outside is untouched; only
            // one cut by the edge fails.
            EXPECT_FALSE(line.intersects(ground) && !ground.contains(line))
                << "The ground of \"" << name << "\" cuts the text at " << at(line);
        } else {
            // The block grows by the margins first. If it ends at x 300, a text on its line that
            // begins at 350 fails, as 350 is less than 372, and one at 380 passes.
            EXPECT_FALSE(line.intersects(block + HELP_READS_APART))
                << "\"" << name << "\" covers or reads as one with the text at " << at(line);
        }
        EXPECT_FALSE(line.intersects(icon)) << "The icon of \"" << name << "\" covers the text at " << at(line);
    }

    if (page->hole().isEmpty())
        return;
    const QRectF ring = drawn("helpRing");
    // The radius of the ring as it is seen, not of the item that draws it.
    const qreal radius = ring.width() / 2 - HelpDataVO::RING_MARGIN + HelpPage::VISIBLE_RING;
    const QPointF centre = ring.center();
    // Clamping the centre into the rectangle gives the point of text and icon nearest to it. With
    // the centre at (100, 100), a radius of 40 and text from (200, 80) to (300, 120), that is
    // (200, 100), and the gap is 100 - 40 = 60. A centre inside the text gives a negative gap.
    const QPointF nearest(std::clamp(centre.x(), whole.left(), whole.right()),
                          std::clamp(centre.y(), whole.top(), whole.bottom()));
    const qreal gap = QLineF(centre, nearest).length() - radius;
    const QPointF given = page->givenTextBlock().topLeft() + UIUtil::globalRect(page->skin()).topLeft();
    EXPECT_GE(gap, 0) << "\"" << name << "\" covers its ring";
    // A page far from its ring still passes if it stands within a pixel of the place it was given.
    EXPECT_TRUE(gap <= HELP_NEAR_RING || QLineF(given, block.topLeft()).length() < 1)
        << "\"" << name << "\" stands " << gap << " px from its ring";
}

void AppFixture::waitUntil(const std::function<bool()> &condition, const QString &what)
{
    // The exception ends the test at once, where a failed expectation would let it run on against
    // a screen that never came.
    if (!waitFor(condition))
        throw std::runtime_error(("Waited in vain until " + what + ". The log:\n" + logText()).toStdString());
}

QList<StandIn::Call> AppFixture::waitForCalls(const QString &target, qsizetype count)
{
    QList<StandIn::Call> calls;
    // The list is kept from the very check that passed, so what is returned holds at least `count`
    // calls.
    waitUntil([&] { return (calls = standIn.calls(target)).size() >= count; },
              QString("the stand-in has received %1 calls of %2").arg(count).arg(target));
    return calls;
}

bool AppFixture::isMakingSkins() const
{
    const QQuickItem *navigator = find("navigator");
    return navigator && qmlEngine(navigator)->incubationController()->incubatingObjectCount() > 0;
}

bool AppFixture::isReachable(const Target &target, std::optional<QPointF> point) const
{
    // A name is looked up on each call, so a wait follows a control that is made anew meanwhile.
    const QQuickItem *item = target.name.isEmpty() ? target.item.data() : find(target.name);
    if (!item)
        return false;
    const QPointF scenePoint = item->mapToScene(point.value_or(QPointF(item->width(), item->height()) / 2));
    const QQuickItem *root = window()->contentItem();
    // `firstMet` does not test the point against the target or the window, so a control that has
    // moved out of view is ruled out here.
    return holds(root, scenePoint) && firstMet(root, item, scenePoint) == item;
}

void AppFixture::waitUntilReachable(const Target &target, std::optional<QPointF> point)
{
    // Taken before the wait, since the item may be gone by the time the message is needed.
    const QString name = target.item ? target.item->objectName() : target.name;
    // A load on its way may put up a spinner over the control as its answer lands, so the answer comes first.
    waitUntil([&] { return !isWaitingForPeer() && isReachable(target, point); },
              '"' + name + "\" shows, is enabled and is not covered, with every request answered");
}

void AppFixture::tap(const Target &target, std::optional<QPointF> point)
{
    waitUntilReachable(target, point);
    QuickTest::tap(target, point);
    settle();
}

void AppFixture::tapNth(const QString &name, int index)
{
    const auto nth = [&]() -> QQuickItem * {
        const QList<QQuickItem *> all = findAll(name);
        return index < all.size() ? all.at(index) : nullptr;
    };
    // Only waits for the control to be reachable; `tap` below also waits for open requests.
    waitUntil([&] { return nth() && isReachable(nth()); },
              '"' + name + "\" number " + QString::number(index) + " shows, is enabled and is not covered");
    tap(nth());
}

void AppFixture::type(const Target &field, const QString &text)
{
    waitUntilReachable(field, {});
    QuickTest::type(field, text);
}

ColorStyleVO AppFixture::changedScheme(const ColorStyleVO &preferred)
{
    const auto &schemes = ColorStyles::PROVIDER;
    // A scheme that is not in the list gives the list's size, which the remainder below turns into
    // 0. With five schemes and the preferred one at 3, the order is 3, 4, 0, 1, 2.
    const auto start = std::ranges::find(schemes, preferred) - schemes.begin();
    for (qsizetype step = 0; step < qsizetype(schemes.size()); ++step) {
        const ColorStyleVO &scheme = schemes.at((start + step) % schemes.size());
        if (scheme != ColorStyles::DEFAULT && scheme != requestedScheme())
            return scheme;
    }
    return preferred;
}

QString AppFixture::currentView()
{
    return MainModel::instance()->currentView();
}

QString AppFixture::localized(const QString &key)
{
    return MainModel::instance()->getLocalizedString(key);
}

bool AppFixture::isWaitingForPeer() const
{
    // With one request allowed, one in flight does not hold up time, but a second does.
    return HttpClient::instance()->requestsInFlight() > m_pendingAllowed;
}

testing::AssertionResult AppFixture::linedUp(qreal edge, qreal other)
{
    if (std::abs(edge - other) <= 1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the edges at " << edge << " and " << other << " do not line up";
}

testing::AssertionResult AppFixture::liesWithin(const QRectF &shape, const QRectF &room)
{
    // Scaled sizes come out a hair off a whole pixel.
    constexpr qreal hair = 0.01;
    if (room.adjusted(-hair, -hair, hair, hair).contains(shape))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "from " << shape.left() << ", " << shape.top() << " to " << shape.right()
                                       << ", " << shape.bottom() << " is not within " << room.left() << ", "
                                       << room.top() << " to " << room.right() << ", " << room.bottom();
}

testing::AssertionResult AppFixture::keepsDialogPadding(const QQuickItem *dialog, const QQuickItem *ground)
{
    if (!dialog || !ground)
        return testing::AssertionFailure() << (dialog ? "the dialog has no such ground" : "no dialog shows");
    // Moves the edges inwards: with a padding of 20, a ground from 0 to 300 leaves 20 to 280.
    const QRectF room = UIUtil::globalRect(ground) - (QMarginsF() + Theme::dialogPadding());
    for (const QRectF &content : HelpTextPlacement::visibleContent(dialog).all) {
        // Contents come in scene coordinates and the ground in global ones, so they are converted
        // before they are compared.
        if (testing::AssertionResult within = liesWithin(UIUtil::sceneToGlobal(content), room); !within)
            return within << ", the dialog's ground less its padding";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult AppFixture::standApart(const QRectF &left, const QRectF &right, qreal gap)
{
    // Shapes that overlap give a negative distance, which fails for any gap from 0 up.
    if (right.left() - left.right() >= gap)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "only " << right.left() - left.right() << " between " << left.right()
                                       << " and " << right.left() << ", not " << gap;
}
