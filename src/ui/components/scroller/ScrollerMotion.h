#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

/// What a scroller adds to a Flickable's movement: snapping, paging, wheel steps and the drag lock.
class ScrollerMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    /// A drag ends on a whole multiple of the scroller's width.
    Q_PROPERTY(bool paging MEMBER m_paging NOTIFY pagingChanged)
    /// While on, the content does not follow the finger and no press reaches anything in the window.
    Q_PROPERTY(bool disableDrag READ disableDrag WRITE setDisableDrag NOTIFY draggableChanged)
    Q_PROPERTY(bool draggable READ draggable NOTIFY draggableChanged)
    Q_PROPERTY(bool bounces READ bounces CONSTANT)
    /// A swipe that starts on this scroller moves it alone: the scrollers around it keep still, also when this one is
    /// at an end of its range or has nothing to scroll.
    Q_PROPERTY(bool keepsSwipes MEMBER m_keepsSwipes NOTIFY keepsSwipesChanged)
    /// Of this scroller, or of one inside it.
    Q_PROPERTY(bool isInTouchInteraction READ isInTouchInteraction NOTIFY isInTouchInteractionChanged)

public:
    explicit ScrollerMotion(QObject *parent = nullptr);
    ~ScrollerMotion() override;

    QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);

    bool disableDrag() const { return m_disableDrag; }
    /// Refused while a snap runs.
    void setDisableDrag(bool disable);
    bool draggable() const { return !m_disableDrag && !m_editingText && !m_yieldingSwipe; }
    static bool bounces();
    bool isInTouchInteraction() const { return m_interactions > 0; }

    /// Measured from the start of the content.
    QPointF position() const;
    /// Moves without announcing a snap.
    void jumpTo(QPointF position);

    /// Centres an item of the content. Every call ends in one `animationEnd`, at once if nothing has to move.
    Q_INVOKABLE void scrollTo(QQuickItem *element, bool animate = true);
    void scrollToPosition(QPointF position, bool animate = true);

signals:
    void flickableChanged();
    void pagingChanged();
    void keepsSwipesChanged();
    void draggableChanged();
    void isInTouchInteractionChanged();
    void positionChanged();
    void animationEnd();
    /// Of this scroller alone.
    void touchInteractionStart();
    void touchInteractionEnd();
    /// At every wheel event that reaches the content, whether or not it scrolls.
    void wheelTurned();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onDragStarted();
    void onDragEnded();
    void onMovementEnded();

private:
    enum class Glide { None, Snap, Page };

    qreal flickableValue(const char *name) const;
    QPointF bounded(QPointF position) const;
    void moveContent(QPointF position);
    void startGlide(Glide kind, QPointF target);
    void endGlide();
    void lock(bool locked);
    void setEditingText(bool editing);
    void setYieldingSwipe(bool yielding);
    void setInteracting(bool interacting);
    void countInteraction(int change);
    void watchWindow(QQuickWindow *window);
    bool filterWindowEvent(QEvent *event);
    void onWheel(QWheelEvent *event);

    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickWindow> m_window;
    QList<QPointer<ScrollerMotion>> m_interactingScrollers;
    QVariantAnimation m_animation;
    Glide m_glide = Glide::None;
    qreal m_dragStartX = 0;
    int m_interactions = 0;
    bool m_paging = false;
    bool m_disableDrag = false;
    bool m_editingText = false;
    bool m_keepsSwipes = false;
    /// The press lies on a scroller inside that keeps its swipes.
    bool m_yieldingSwipe = false;
    bool m_interacting = false;
};
