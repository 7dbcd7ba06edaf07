#include "features/details/panel/PanelGrip.h"

#include <utility>

PanelGrip::PanelGrip(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PanelGrip::mousePressEvent(QMouseEvent *event)
{
    if (!m_panel) {
        event->ignore();
        return;
    }
    setPressed(true);
    m_panel->press(stageX(event->position()));
}

/// It comes with a press that has begun already, which it would end if it were left unaccepted.
void PanelGrip::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->setAccepted(m_pressed);
}

void PanelGrip::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed && m_panel)
        m_panel->moveTo(stageX(event->position()));
}

void PanelGrip::mouseReleaseEvent(QMouseEvent * /*event*/)
{
    if (setPressed(false) && m_panel)
        m_panel->release();
}

/// Another item has taken the press, or the window has lost it.
void PanelGrip::mouseUngrabEvent()
{
    if (setPressed(false) && m_panel)
        m_panel->cancel();
}

double PanelGrip::stageX(QPointF position) const
{
    return m_stage ? mapToItem(m_stage, QPointF(position.x(), 0)).x() : position.x();
}

bool PanelGrip::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) == pressed)
        return false;
    emit pressedChanged();
    return true;
}
