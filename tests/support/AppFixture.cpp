#include "support/AppFixture.h"

#include "app/MainController.h"
#include "app/PavletMobile.h"
#include "base/platform/FrameClock.h"
#include "session/net/HttpClient.h"
#include "ui/navigation/NavigationController.h"
#include "ui/theme/ColorStyleController.h"
#include "ui/theme/ColorStyleModel.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace {

/// Whatever still moves after so many frames without a request, such as a spinner, is taken never to end.
constexpr int LONGEST_MOTION = 75;

/// scripts/screenshots chooses the device and the scheme through the environment.
PlatformOverrides requestedDevice(PlatformOverrides device)
{
    if (const int density = qEnvironmentVariableIntValue("PAVLET_TEST_DENSITY"))
        device.density = density;
    if (const QStringList sides = qEnvironmentVariable("PAVLET_TEST_SCREEN").split('x'); sides.size() == 2) {
        device.screenWidth = sides[0].toInt();
        device.screenHeight = sides[1].toInt();
    }
    return device;
}

void useRequestedScheme(const QObject *context)
{
    const auto scheme = std::ranges::find(ColorStyles::PROVIDER, qEnvironmentVariable("PAVLET_TEST_SCHEME"),
                                          [](const ColorStyleVO &style) { return QString(style.name); });
    if (scheme == ColorStyles::PROVIDER.end() || *scheme == ColorStyles::DEFAULT)
        return;
    const auto replaceDefault = [scheme] {
        if (ColorStyleModel::instance()->currentColorStyle() == ColorStyles::DEFAULT)
            ColorStyleController::instance()->applyColorStyle(*scheme);
    };
    QObject::connect(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged, context, replaceDefault);
    replaceDefault();
}

bool holds(const QQuickItem *item, QPointF scenePoint)
{
    return QRectF({}, item->size()).contains(item->mapFromScene(scenePoint));
}

/// Of `target` and the input blockers, the one that a touch at the point meets first; null for none.
const QQuickItem *firstMet(const QQuickItem *item, const QQuickItem *target, QPointF scenePoint)
{
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !holds(item, scenePoint)))
        return nullptr;
    if (item == target)
        return item;

    QList<QQuickItem *> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem *child : std::views::reverse(children)) {
        if (const QQuickItem *met = firstMet(child, target, scenePoint))
            return met;
    }
    const bool blocks = QByteArray(item->metaObject()->className()).startsWith("InputBlocker");
    return blocks && holds(item, scenePoint) ? item : nullptr;
}

} // namespace

AppFixture::AppFixture(const QStringList &standInOptions)
    : standIn(standInOptions)
{
    AppSettings settings = standIn.settings();
    settings.platform = requestedDevice(settings.platform);
    restartScope(settings);
}

AppFixture::~AppFixture()
{
    quit();
    // The app's requests end before their servers do.
    closeWindow();
    endScope();
}

void AppFixture::launch()
{
    m_app = std::make_unique<PavletMobile>();
    QObject::connect(MainModel::instance(), &MainModel::stringMissing, m_app.get(), [this](const QString &key) {
        EXPECT_TRUE(m_mayBeMissing.contains(key)) << "standin/strings/en-US has no text for " << key.toStdString();
        m_mayBeMissing.insert(key);
    });
    useRequestedScheme(m_app.get());
    attach(m_app->window());
    settle();
}

void AppFixture::quit()
{
    if (!m_app)
        return;
    MainController::onExit();
    m_app.reset();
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
    if (isShown("organizationButton"))
        tap(findAll("organizationButton").first());
    if (isShown("noButton") && text("messageLabel") == localized("RememberPasswordLogin"))
        tap("noButton");
    if (isShown("viewDataButton"))
        tap("viewDataButton");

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
    flush();
    for (int quietFrames = 0; quietFrames < LONGEST_MOTION; ++quietFrames) {
        if (isWaitingForPeer())
            quietFrames = 0;
        else if (FrameClock::instance()->isIdle() && !isAnimating())
            return;
        frames(1);
    }
}

void AppFixture::waitUntil(const std::function<bool()> &condition, const QString &what)
{
    if (!waitFor(condition))
        throw std::runtime_error(("Waited in vain until " + what + ". The log:\n" + logText()).toStdString());
}

bool AppFixture::isReachable(const Target &target, std::optional<QPointF> point) const
{
    const QQuickItem *item = target.name.isEmpty() ? target.item.data() : find(target.name);
    if (!item)
        return false;
    const QPointF scenePoint = item->mapToScene(point.value_or(QPointF(item->width(), item->height()) / 2));
    const QQuickItem *root = window()->contentItem();
    return holds(root, scenePoint) && firstMet(root, item, scenePoint) == item;
}

void AppFixture::waitUntilReachable(const Target &target, std::optional<QPointF> point)
{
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
    waitUntil([&] { return nth() && isReachable(nth()); },
              '"' + name + "\" number " + QString::number(index) + " shows, is enabled and is not covered");
    tap(nth());
}

void AppFixture::type(const Target &field, const QString &text)
{
    waitUntilReachable(field, {});
    QuickTest::type(field, text);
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
    return HttpClient::instance()->requestsInFlight() > m_pendingAllowed;
}
