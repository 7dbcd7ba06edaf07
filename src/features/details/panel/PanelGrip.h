#pragma once

#include "features/details/panel/TrainingDetailsPanel.h"

#include <QPointer>
#include <QQuickItem>

/// A part of the panel by which it can be dragged and tapped. Every press drags the panel: one that comes soon after
/// the last, and so with a double click, as much as any other.
class PanelGrip : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TrainingDetailsPanel *panel MEMBER m_panel REQUIRED)
    /// The item in which the panel moves.
    Q_PROPERTY(QQuickItem *stage MEMBER m_stage REQUIRED)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    explicit PanelGrip(QQuickItem *parent = nullptr);

    bool isPressed() const { return m_pressed; }

signals:
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    double stageX(QPointF position) const;
    /// False if it already was so.
    bool setPressed(bool pressed);

    QPointer<TrainingDetailsPanel> m_panel;
    QPointer<QQuickItem> m_stage;
    bool m_pressed = false;
};
