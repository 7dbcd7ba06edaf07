#pragma once

#include <QQuickItem>

#include <optional>

/// Tells a tap on a notification from a swipe to the right, and leaves a vertical drag to the list.
class FeedRowGesture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canSwipe MEMBER m_canSwipe NOTIFY canSwipeChanged)
    /// How far the message has been pulled to the right.
    Q_PROPERTY(qreal offset READ offset NOTIFY offsetChanged)
    /// The offset's return to 0 is to be animated.
    Q_PROPERTY(bool slidesBack READ slidesBack NOTIFY slidesBackChanged)

public:
    explicit FeedRowGesture(QQuickItem *parent = nullptr);

    qreal offset() const { return m_offset; }
    bool slidesBack() const { return m_slidesBack; }

signals:
    void tapped();
    void swiped();
    void canSwipeChanged();
    void offsetChanged();
    void slidesBackChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void finish(QPointF position);
    void moveTo(qreal offset, bool slides);
    void rest(bool slides);

    std::optional<QPointF> m_pressPoint;
    qreal m_offset = 0;
    bool m_canSwipe = true;
    bool m_hasMoved = false;
    bool m_slidesBack = false;
};
