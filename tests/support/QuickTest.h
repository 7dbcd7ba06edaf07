#pragma once

#include "support/ScopedTest.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <functional>
#include <memory>

class SteppedAnimationDriver;

/// Base of every test with a window. Input goes through the window as a user's would, controls are found by
/// `objectName`, and animations move with the stepped clock. Points and distances are design pixels.
class QuickTest : public ScopedTest
{
protected:
    /// A control, given by its name or as an item.
    struct Target
    {
        Target(const char *objectName)
            : name(objectName)
        {
        }
        Target(QString objectName)
            : name(std::move(objectName))
        {
        }
        Target(QQuickItem *quickItem)
            : item(quickItem)
        {
        }

        QString name;
        /// Becomes null when the item goes, as a recycled or rebuilt delegate may while a test waits for it.
        QPointer<QQuickItem> item;
    };

    QuickTest();
    ~QuickTest() override;

    /// Starts afresh on another device.
    void useDevice(const PlatformOverrides &device);
    /// Starts afresh on a screen of the design size at density 160 or 320.
    void useDensity(int density);
    /// From now on the pointer is a finger, not the mouse.
    void useTouch() { m_touch = true; }

    /// Shows QML in a window of the screen's size, scaled as the app is. QtQuick and Pavlet.Ui are imported.
    QQuickItem *load(const QByteArray &qml, const QVariantMap &properties = {});
    QQmlEngine &engine();
    /// Drives a window that someone else owns.
    void attach(QQuickWindow *window);
    /// Destroys what `load` and `engine` made. A fixture calls it before it destroys objects that its QML uses.
    void closeWindow();
    QQuickWindow *window() const { return m_window; }

    /// The topmost visible item of that name, else a hidden one, else null.
    QQuickItem *find(const QString &name, QQuickItem *within = nullptr) const;
    /// The visible items of that name, in the order of the tree.
    QList<QQuickItem *> findAll(const QString &name, QQuickItem *within = nullptr) const;
    bool isShown(const QString &name) const { return !findAll(name).isEmpty(); }
    QVariant property(const Target &target, const char *name) const;
    QString text(const Target &target) const { return property(target, "text").toString(); }
    /// Where a control lies, in the coordinates of the whole window.
    QRectF bounds(const Target &target) const;
    /// Where a label's text is drawn, which may be less than the label's room, in the coordinates of the whole window.
    QRectF textBounds(const Target &target) const;

    /// A point is in the target's own coordinates; none means its middle.
    void tap(const Target &target, std::optional<QPointF> point = {});
    void pressOn(const Target &target, std::optional<QPointF> point = {});
    static constexpr int MOVE_STEPS = 12;

    /// In `steps` moves of the pointer, a frame apart.
    void moveBy(QPointF distance, int steps = MOVE_STEPS);
    void release();
    /// Presses, moves and lets go at rest, so nothing is thrown.
    void drag(const Target &target, QPointF distance, std::optional<QPointF> from = {});
    /// Positive notches scroll up. A wheel with finer steps sends each notch in that many events.
    void wheel(const Target &target, int notches, int stepsPerNotch = 1);

    void type(const QString &text);
    /// Taps a field and replaces its text.
    void type(const Target &field, const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Handles what is queued and lays the window out; no time passes.
    void flush();
    void frames(int count);
    void advance(std::chrono::milliseconds duration);
    /// Steps frames until the condition holds. False if it does not within the limit, which is real time.
    [[nodiscard]] bool waitFor(const std::function<bool()> &condition,
                               std::chrono::milliseconds limit = std::chrono::seconds(20));
    /// While true, no stepped time passes, so that a real peer is never too slow for a time-out.
    virtual bool isWaitingForPeer() const { return false; }
    /// Handles events, with the clock standing still, until the peer has answered however slow the machine is. Ends
    /// the test if it never does. Whatever moves the clock past a time-out by itself calls this first.
    void waitForPeer();

    bool isAnimating() const;

    QImage grab();
    /// The colour on screen at a point of the target.
    QColor colorAt(const Target &target, std::optional<QPointF> point = {});
    /// Saves `name`.png in the folder that PAVLET_SCREENSHOTS names, if it is set.
    void screenshot(const QString &name);

    QQuickItem *resolve(const Target &target) const;

private:
    QPointF scenePoint(const Target &target, std::optional<QPointF> point) const;
    void step(std::chrono::milliseconds duration);

    std::unique_ptr<SteppedAnimationDriver> m_driver;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    std::unique_ptr<QObject> m_root;
    QPointer<QQuickWindow> m_window;
    QPointF m_pointer;
    bool m_touch = false;
};
