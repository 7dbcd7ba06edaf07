#pragma once

#include "base/platform/Timer.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

/// One edge of a scroller: whether content continues beyond it, and the arrow that says so for a while.
class ScrollerEdge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to ScrollerEdges")
    Q_PROPERTY(bool continues READ continues NOTIFY continuesChanged)
    Q_PROPERTY(qreal arrowOpacity READ arrowOpacity NOTIFY arrowOpacityChanged)

public:
    ScrollerEdge(qreal shownOpacity, QObject *parent);

    bool continues() const { return m_continues; }
    void setContinues(bool continues);
    qreal arrowOpacity() const { return m_arrowOpacity; }

    /// Does nothing unless content continues. The arrow fades when its time is up, or once content no longer
    /// continues.
    void showArrow();
    void dropArrow();

signals:
    void continuesChanged();
    void arrowOpacityChanged();
    void arrowFaded();

private:
    void setArrowOpacity(qreal opacity);

    const qreal m_shownOpacity;
    bool m_continues = false;
    qreal m_arrowOpacity = 0;
    Timer m_fadeTimer;
    QVariantAnimation m_fade;
};

/// Decides a scroller's shadows and arrows from its geometry.
class ScrollerEdges : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF position MEMBER m_position WRITE setPosition NOTIFY geometryChanged)
    Q_PROPERTY(QSizeF contentSize MEMBER m_contentSize WRITE setContentSize NOTIFY geometryChanged)
    Q_PROPERTY(QSizeF viewSize MEMBER m_viewSize WRITE setViewSize NOTIFY geometryChanged)
    /// A moving list keeps correcting its content size, which is no news worth an arrow.
    Q_PROPERTY(bool moving MEMBER m_moving NOTIFY geometryChanged)
    /// Empty room at the end of the content below its last row. Scrolled into it, the content has no more below.
    Q_PROPERTY(qreal endMargin MEMBER m_endMargin WRITE setEndMargin NOTIFY geometryChanged)
    Q_PROPERTY(ScrollerEdge *top MEMBER m_top CONSTANT)
    Q_PROPERTY(ScrollerEdge *bottom MEMBER m_bottom CONSTANT)
    Q_PROPERTY(ScrollerEdge *left MEMBER m_left CONSTANT)
    Q_PROPERTY(ScrollerEdge *right MEMBER m_right CONSTANT)

public:
    explicit ScrollerEdges(QObject *parent = nullptr);

    void setPosition(QPointF position);
    void setContentSize(QSizeF size);
    void setViewSize(QSizeF size);
    void setEndMargin(qreal margin);

    Q_INVOKABLE void showTopArrow() { m_top->showArrow(); }
    Q_INVOKABLE void showBottomArrow() { m_bottom->showArrow(); }
    Q_INVOKABLE void showLeftArrow() { showOrDrop(*m_left); }
    Q_INVOKABLE void showRightArrow() { showOrDrop(*m_right); }

signals:
    void geometryChanged();
    /// An arrow has faded away.
    void arrowHide();

private:
    static void showOrDrop(ScrollerEdge &edge);
    void evaluate(Qt::Orientations resized);

    QPointF m_position;
    QSizeF m_contentSize;
    QSizeF m_viewSize;
    bool m_moving = false;
    qreal m_endMargin = 0;
    ScrollerEdge *m_top;
    ScrollerEdge *m_bottom;
    ScrollerEdge *m_left;
    ScrollerEdge *m_right;
};
