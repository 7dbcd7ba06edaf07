/*
 * Drives a Qt Quick window by hand, with time that moves only when a test steps it. `load` puts a
 * piece of QML into a window of its own, and `attach` takes over any window, such as the app's.
 * Input goes to that window as Qt events, and `flush` then lets their effects through and draws a
 * frame. `frames` and `advance` both move time through `step`, which waits for open requests, then
 * moves animations and the clock by the same amount. Positions are given and returned in design
 * pixels and converted to screen pixels on the way.
 */
#include "support/QuickTest.h"

#include "base/consts/StyleConst.h"
#include "base/platform/FrameClock.h"
#include "base/platform/PendingDeletes.h"

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QDir>
#include <QQmlComponent>
#include <QTest>
#include <QThread>

#include <stdexcept>

using namespace std::chrono_literals;

/// Moves every animation by the time that the test steps.
class SteppedAnimationDriver : public QAnimationDriver
{
public:
    // Takes over all animations of this thread, so they stand still until `step` is called.
    SteppedAnimationDriver() { install(); }

    qint64 elapsed() const override { return m_elapsed.count(); }

    void step(std::chrono::milliseconds duration)
    {
        // Time that passes while nothing is animated must not count, or the next animation would
        // begin part of the way through.
        if (!isRunning())
            return;
        m_elapsed += duration;
        advance();
    }

protected:
    void start() override
    {
        // Set back before the base class starts, since `elapsed` counts from the start of the
        // present run.
        m_elapsed = {};
        QAnimationDriver::start();
    }

private:
    std::chrono::milliseconds m_elapsed{};
};

namespace {

// Measured in real time, since the stepped clock stands still while a request is open.
constexpr auto PEER_LIMIT = 30s;
constexpr int MOVE_STEP_MS = 16;
constexpr int REST_BEFORE_RELEASE_MS = 300;

QPointingDevice *touchScreen()
{
    // Made at the first touch and then shared by all tests of the process.
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

QTransform designToScreen()
{
    return QTransform::fromScale(StyleConst::SCALE_FACTOR() * StyleConst::APP_SCALE_X(),
                                 StyleConst::SCALE_FACTOR() * StyleConst::APP_SCALE_Y());
}

/// Delegates and reparented items are children only in the visual tree, which `findChild` does not walk.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name)
        found.append(item);
    // A parent is added before its children and siblings in their order, so the last one found is
    // the last in the tree.
    for (QQuickItem *child : item->childItems())
        collect(child, name, found);
}

void processEvents()
{
    QCoreApplication::processEvents();
    // `processEvents` leaves deferred deletions to an event loop that a test never returns to, so
    // they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

QuickTest::QuickTest()
{
    // The threaded render loop would bring an animation driver of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    m_driver = std::make_unique<SteppedAnimationDriver>();
}

QuickTest::~QuickTest()
{
    closeWindow();
}

// Only the platform changes; the other settings in force are carried over. The window and its
// engine go first, so nothing made for the old device is left when the scope restarts.
void QuickTest::useDevice(const PlatformOverrides &device)
{
    closeWindow();
    AppSettings settings = *AppSettings::instance();
    settings.platform = device;
    restartScope(settings);
}

void QuickTest::useDensity(int density)
{
    // Whole-number division, so the density should be a multiple of the standard one. At twice the
    // standard the screen is twice as wide and high, and the layout keeps its size in design
    // pixels.
    const int factor = density / AppDPIProvider::STANDARD_DPI;
    useDevice({.screenWidth = StyleConst::DEFAULT_APP_WIDTH * factor,
               .screenHeight = StyleConst::DEFAULT_APP_HEIGHT * factor,
               .density = density});
}

QQmlEngine &QuickTest::engine()
{
    if (!m_engine) {
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(":/qt/qml");
    }
    return *m_engine;
}

QQuickItem *QuickTest::load(const QByteArray &qml, const QVariantMap &properties)
{
    // The old items go before the window that shows them is replaced.
    m_root.reset();
    const auto create = [this](const QByteArray &source, const QVariantMap &initial) {
        QQmlComponent component(&engine());
        component.setData("import QtQuick; import Pavlet.Ui; " + source, QUrl("qrc:/test.qml"));
        auto *item =
            qobject_cast<QQuickItem *>(component.isReady() ? component.createWithInitialProperties(initial) : nullptr);
        // Covers QML that does not compile, an object that cannot be made and a root that is no
        // item.
        if (!item)
            throw std::runtime_error(component.errorString().toStdString());
        return item;
    };

    m_ownWindow = std::make_unique<QQuickWindow>();
    m_ownWindow->resize(Platform::instance()->screenSize);
    // As in the app, skins made ahead are made between frames.
    engine().setIncubationController(m_ownWindow->incubationController());

    const QTransform scale = designToScreen();
    QQuickItem *stage = create(
        QString("Item { transform: Scale { xScale: %1; yScale: %2 } }").arg(scale.m11()).arg(scale.m22()).toUtf8(), {});
    // Owned from here on, so the stage is cleaned up even if the QML under test fails to load.
    m_root.reset(stage);
    stage->setSize({StyleConst::FULLSCREEN_APP_WIDTH(), StyleConst::FULLSCREEN_APP_HEIGHT()});
    stage->setParentItem(m_ownWindow->contentItem());

    QQuickItem *item = create(qml, properties);
    // The first parent owns the item and the second one shows it; each is needed.
    item->setParent(stage);
    item->setParentItem(stage);
    attach(m_ownWindow.get());
    return item;
}

void QuickTest::attach(QQuickWindow *window)
{
    m_window = window;
    window->show();
    window->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    flush();
}

void QuickTest::closeWindow()
{
    // Items go before their window, and the engine goes last, since QML objects waiting to be
    // deleted still need it.
    m_root.reset();
    m_ownWindow.reset();
    deletePendingObjects();
    m_engine.reset();
}

QQuickItem *QuickTest::find(const QString &name, QQuickItem *within) const
{
    QList<QQuickItem *> found = findAll(name, within);
    // Falls back to hidden items, so that a test can ask about a control that does not show.
    if (found.isEmpty())
        collect(within ? within : m_window->contentItem(), name, found);
    // Of several, the last in the tree, which is usually the one painted on top.
    return found.isEmpty() ? nullptr : found.last();
}

QList<QQuickItem *> QuickTest::findAll(const QString &name, QQuickItem *within) const
{
    QList<QQuickItem *> found;
    collect(within ? within : m_window->contentItem(), name, found);
    // Visibility takes in the ancestors, so items inside a hidden parent are dropped too.
    found.removeIf([](const QQuickItem *item) { return !item->isVisible(); });
    return found;
}

/// Throws, since a test cannot go on without its control.
QQuickItem *QuickTest::resolve(const Target &target) const
{
    QQuickItem *item = target.name.isEmpty() ? target.item.data() : find(target.name);
    if (!item)
        throw std::runtime_error("No item is named \"" + target.name.toStdString() + '"');
    return item;
}

QVariant QuickTest::property(const Target &target, const char *name) const
{
    const QVariant value = resolve(target)->property(name);
    EXPECT_TRUE(value.isValid()) << target.name.toStdString() << " has no property " << name;
    return value;
}

QRectF QuickTest::bounds(const Target &target) const
{
    const QQuickItem *item = resolve(target);
    // Scene positions are in screen pixels; the inverse brings them back to design pixels.
    return designToScreen().inverted().mapRect(item->mapRectToScene({{}, item->size()}));
}

QRectF QuickTest::textBounds(const Target &target) const
{
    // A text item's bounding rectangle is that of its laid-out lines.
    const QQuickItem *item = resolve(target);
    return designToScreen().inverted().mapRect(item->mapRectToScene(item->boundingRect()));
}

QPointF QuickTest::scenePoint(const Target &target, std::optional<QPointF> point) const
{
    const QQuickItem *item = resolve(target);
    // A hidden item fails the test, but the point is still returned and the test goes on.
    EXPECT_TRUE(item->isVisible()) << item->objectName().toStdString() << " is hidden";
    return item->mapToScene(point.value_or(QPointF(item->width(), item->height()) / 2));
}

void QuickTest::tap(const Target &target, std::optional<QPointF> point)
{
    pressOn(target, point);
    release();
}

void QuickTest::pressOn(const Target &target, std::optional<QPointF> point)
{
    // Brings the layout up to date before the point is worked out. The point is kept in
    // `m_pointer`, from which `moveBy` and `release` go on.
    flush();
    m_pointer = scenePoint(target, point);
    if (m_touch)
        QTest::touchEvent(m_window, touchScreen()).press(0, m_pointer.toPoint());
    else
        QTest::mousePress(m_window, Qt::LeftButton, {}, m_pointer.toPoint());
    flush();
}

void QuickTest::moveBy(QPointF distance, int steps)
{
    for (int i = 0; i < steps; ++i) {
        // The pointer keeps its fractions and is rounded only for sending, so rounding errors do
        // not add up. A distance of 100 in 5 steps at a scale of 2 moves it 40 screen pixels each
        // time.
        m_pointer += designToScreen().map(distance) / steps;
        if (m_touch)
            QTest::touchEvent(m_window, touchScreen()).move(0, m_pointer.toPoint());
        else
            QTest::mouseMove(m_window, m_pointer.toPoint(), MOVE_STEP_MS);
        // A frame after each step lets the view follow the pointer as it would a real one.
        frames(1);
    }
}

void QuickTest::release()
{
    if (m_touch)
        QTest::touchEvent(m_window, touchScreen()).release(0, m_pointer.toPoint());
    else
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, m_pointer.toPoint(), REST_BEFORE_RELEASE_MS);
    flush();
}

void QuickTest::drag(const Target &target, QPointF distance, std::optional<QPointF> from)
{
    pressOn(target, from);
    moveBy(distance);
    // Touch events carry the real time, so only a real pause brings a finger to rest.
    if (m_touch)
        QThread::msleep(REST_BEFORE_RELEASE_MS / 2);
    release();
}

void QuickTest::wheel(const Target &target, int notches, int stepsPerNotch)
{
    const QPointF point = scenePoint(target, {});
    for (int step = 0; step < stepsPerNotch; ++step) {
        // One notch is 120 units. Split into 4 steps it is sent as 4 events of 30, as a
        // fine-grained wheel does.
        QWheelEvent event(point, m_window->mapToGlobal(point), {},
                          {0, notches * QWheelEvent::DefaultDeltasPerStep / stepsPerNotch}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window, &event);
    }
    flush();
}

void QuickTest::type(const QString &text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, m_window, Qt::Key(letter.toUpper().unicode()), QString(letter), {});
    flush();
}

void QuickTest::type(const Target &field, const QString &text)
{
    tap(field);
    // Selects and deletes what the field holds, so the new text replaces it.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
}

void QuickTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
    flush();
}

void QuickTest::flush()
{
    processEvents();
    // Asks for the frame directly and does not wait for the platform to do so. A window that is
    // not exposed has nothing to draw.
    if (m_window && m_window->isExposed()) {
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_window, &frame);
    }
    // Drawing may itself queue events or deletions, so they are run as well.
    processEvents();
}

void QuickTest::waitForPeer()
{
    // Answers arrive through the event loop, so it has to run on each round.
    for (const QDeadlineTimer deadline(PEER_LIMIT); isWaitingForPeer(); processEvents()) {
        if (deadline.hasExpired())
            throw std::runtime_error("A request is never answered, and the test has not said that it may be pending");
        QThread::msleep(1);
    }
}

void QuickTest::step(std::chrono::milliseconds duration)
{
    // Comes first, so no stepped time passes while a request is open, however long the answer
    // really takes.
    waitForPeer();
    // Animations move before the timers run, so a timer that fires in this step finds them at the
    // step's end.
    m_driver->step(duration);
    clock().advance(duration);
    flush();
}

void QuickTest::frames(int count)
{
    flush();
    for (int i = 0; i < count; ++i)
        step(FrameClock::frameAfter(clock().elapsed()) - clock().elapsed());
}

void QuickTest::advance(std::chrono::milliseconds duration)
{
    flush();
    const Clock::Duration end = clock().elapsed() + duration;
    while (clock().elapsed() < end) {
        // With nothing in motion there is nothing to see until the next timer.
        Clock::Duration next = clock().nextDeadline().value_or(end);
        if (m_driver->isRunning())
            next = std::min(next, FrameClock::frameAfter(clock().elapsed()));
        step(std::min(next, end) - clock().elapsed());
    }
}

bool QuickTest::waitFor(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    // Checked before any time passes, so a condition that already holds costs no frame.
    for (flush(); !condition(); flush()) {
        if (deadline.hasExpired())
            return false;
        // `frames` would block until the answer comes. Leaving it out while a request is open
        // keeps the condition checked, so a test can wait for something that happens in between.
        if (!isWaitingForPeer())
            frames(1);
        QThread::msleep(1);
    }
    return true;
}

bool QuickTest::isAnimating() const
{
    return m_driver->isRunning();
}

QImage QuickTest::grab()
{
    flush();
    return m_window->grabWindow();
}

QColor QuickTest::colorAt(const Target &target, std::optional<QPointF> point)
{
    // The picture comes first: `grab` flushes, so the point is worked out from the layout that was
    // drawn.
    const QImage image = grab();
    return image.pixelColor(scenePoint(target, point).toPoint());
}

void QuickTest::screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("PAVLET_SCREENSHOTS");
    // Does nothing unless a folder is named, so ordinary runs write no pictures.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(grab().save(QDir(folder).filePath(name + ".png")));
}
