/*
 * Runs one animation from 0 to 1, from which shifts and opacity are derived. `prepare` sets the
 * screens, `play` starts, and both paths lead to `end`.
 */
#include "ui/navigation/ScreenTransition.h"

#include "ui/theme/Theme.h"

ScreenTransition::ScreenTransition(QObject *parent)
    : QObject(parent)
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(Theme::duration());
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, &ScreenTransition::moved);
    connect(&m_animation, &QVariantAnimation::finished, this, &ScreenTransition::end);
}

void ScreenTransition::prepare(BaseView *view, Kind kind)
{
    m_outgoing = m_incoming == view ? nullptr : m_incoming;
    m_incoming = view;
    // Without an outgoing screen that has a skin there is nothing to move away from.
    m_kind = m_outgoing && m_outgoing->skin() ? kind : Kind::None;
    emit screensChanged();
    emit moved();
}

void ScreenTransition::play()
{
    if (m_kind == Kind::None)
        end();
    else
        m_animation.start();
}

void ScreenTransition::finish()
{
    // Reaching the duration stops the animation, which calls `end` before this returns.
    if (isRunning())
        m_animation.setCurrentTime(m_animation.duration());
}

// At progress 0.25 a push has the incoming screen 0.75 widths to the right and the outgoing one
// 0.25 to the left; a pop mirrors this.
int ScreenTransition::direction() const
{
    if (m_kind == Kind::Push)
        return 1;
    return m_kind == Kind::Pop ? -1 : 0;
}

void ScreenTransition::end()
{
    // Cleared before `finished`, so that its listeners find the transition at rest.
    m_outgoing = nullptr;
    m_kind = Kind::None;
    emit screensChanged();
    emit moved();
    emit finished();
}
