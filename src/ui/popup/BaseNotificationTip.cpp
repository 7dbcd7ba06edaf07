/*
 * Keeps a tip invisible until it is given a place, then runs a single fade whose end announces
 * that it has closed.
 */
#include "ui/popup/BaseNotificationTip.h"

#include "ui/theme/Theme.h"

BaseNotificationTip::BaseNotificationTip(QObject *parent)
    : Skinned(parent)
{
    m_fade.setStartValue(1.0);
    m_fade.setEndValue(0.0);
    m_fade.setDuration(Theme::duration());
    connect(&m_fade, &QVariantAnimation::valueChanged, this, &BaseNotificationTip::changed);
    connect(&m_fade, &QVariantAnimation::finished, this, &BaseNotificationTip::closed);
}

void BaseNotificationTip::setYPosition(qreal y)
{
    m_yPosition = y;
    m_placed = true;
    emit changed();
}

qreal BaseNotificationTip::opacity() const
{
    return m_placed ? m_fade.currentValue().toReal() : 0;
}

void BaseNotificationTip::close()
{
    // The flag is set before the fade starts, so a timer that fires after an early close does not
    // restart it.
    if (!std::exchange(m_closing, true))
        m_fade.start();
}

void BaseNotificationTip::closeAfter(Clock::Duration delay)
{
    Timer::singleShot(delay, this, [this] { close(); });
}
