#pragma once

#include "base/util/CallScope.h"
#include "ui/widgets/callout/CalloutPlacement.h"

#include <QPointer>
#include <QQuickItem>

/// The behaviour of `AppCallout`. While open it covers the callout layer, at its owner's scale, and closes on any
/// press that its body does not take.
class AppCalloutTemplate : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *owner MEMBER m_owner NOTIFY requestChanged)
    Q_PROPERTY(Callout::Position horizontalPosition MEMBER m_horizontal NOTIFY requestChanged)
    Q_PROPERTY(Callout::Position verticalPosition MEMBER m_vertical NOTIFY requestChanged)
    Q_PROPERTY(QSizeF bodySize MEMBER m_bodySize NOTIFY requestChanged)
    Q_PROPERTY(QSizeF arrowSize MEMBER m_arrowSize NOTIFY requestChanged)
    /// A modal callout keeps the closing press from what lies beneath it.
    Q_PROPERTY(bool modal MEMBER m_modal NOTIFY requestChanged)
    Q_PROPERTY(bool isOpen READ isOpen WRITE setOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QRectF body READ body NOTIFY placementChanged)
    Q_PROPERTY(QRectF arrow READ arrow NOTIFY placementChanged)
    Q_PROPERTY(Callout::Direction arrowDirection READ arrowDirection NOTIFY placementChanged)

public:
    explicit AppCalloutTemplate(QQuickItem *parent = nullptr);

    bool isOpen() const { return m_isOpen; }
    void setOpen(bool open);
    Q_INVOKABLE void open() { setOpen(true); }
    Q_INVOKABLE void close() { setOpen(false); }

    QRectF body() const { return m_placement.body; }
    QRectF arrow() const { return m_placement.arrow; }
    Callout::Direction arrowDirection() const { return m_placement.direction; }

signals:
    void requestChanged();
    void isOpenChanged();
    void placementChanged();
    void closed();

protected:
    void updatePolish() override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void show();

    QPointer<QQuickItem> m_owner;
    QPointer<QQuickItem> m_home; ///< Where it was declared, and waits while closed.
    Callout::Position m_horizontal = Callout::Auto;
    Callout::Position m_vertical = Callout::Auto;
    QSizeF m_bodySize;
    QSizeF m_arrowSize;
    Callout::Placement m_placement;
    CallScope m_whileOpen;
    bool m_modal = false;
    bool m_isOpen = false;
};
