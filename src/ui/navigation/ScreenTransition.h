#pragma once

#include "ui/view/BaseView.h"

#include <QVariantAnimation>

/// The change from one screen to another, as the navigator's skin draws it. At rest only `incoming` is set.
class ScreenTransition : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(BaseView *incoming READ incoming NOTIFY screensChanged)
    Q_PROPERTY(BaseView *outgoing READ outgoing NOTIFY screensChanged)
    /// How far right of its place each screen is, in screen widths.
    Q_PROPERTY(qreal incomingShift READ incomingShift NOTIFY moved)
    Q_PROPERTY(qreal outgoingShift READ outgoingShift NOTIFY moved)
    Q_PROPERTY(qreal incomingOpacity READ incomingOpacity NOTIFY moved)

public:
    enum class Kind { None, Push, Pop, CrossFade };

    explicit ScreenTransition(QObject *parent = nullptr);

    BaseView *incoming() const { return m_incoming; }
    BaseView *outgoing() const { return m_outgoing; }
    bool isRunning() const { return m_animation.state() == QAbstractAnimation::Running; }

    /// Makes `view` the incoming screen and shows the first frame of the change.
    void prepare(BaseView *view, Kind kind);
    /// Ends in one `finished`: at once when there is nothing to animate.
    void play();
    /// Skips to the end of a running change.
    void finish();

    qreal incomingShift() const { return direction() * (1 - progress()); }
    qreal outgoingShift() const { return -direction() * progress(); }
    qreal incomingOpacity() const { return m_kind == Kind::CrossFade ? progress() : 1; }

signals:
    void screensChanged();
    void moved();
    void finished();

private:
    qreal progress() const { return isRunning() ? m_animation.currentValue().toReal() : 0; }
    int direction() const;
    void end();

    QVariantAnimation m_animation;
    QPointer<BaseView> m_incoming;
    QPointer<BaseView> m_outgoing;
    Kind m_kind = Kind::None;
};
