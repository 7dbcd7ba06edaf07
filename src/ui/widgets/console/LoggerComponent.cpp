/*
 * Opens the log after an unbroken hold and keeps its view up to date. The hold timer leads to
 * `setLogVisible`, and both that and each log change while visible lead to `showLog`, which
 * announces the text and schedules a scroll to the end.
 */
#include "ui/widgets/console/LoggerComponent.h"

#include "base/util/Logger.h"

using namespace std::chrono_literals;

namespace {

constexpr auto HOLD_TIME = 3000ms;
constexpr auto SCROLL_DELAY = 500ms;

} // namespace

LoggerComponent::LoggerComponent(QObject *parent)
    : Skinned(parent)
{
    m_hold.setSingleShot(true);
    m_scroll.setSingleShot(true);
    connect(&m_hold, &Timer::timeout, this, [this] { setLogVisible(true); });
    connect(&m_scroll, &Timer::timeout, this, &LoggerComponent::scrollToEndRequested);
    connect(Logger::instance(), &Logger::change, this, [this] {
        if (m_isLogVisible)
            showLog();
    });
}

QString LoggerComponent::text() const
{
    return m_isLogVisible ? Logger::instance()->logText().trimmed().replace('\n', "<br>") : QString();
}

void LoggerComponent::setHeld(bool held)
{
    if (held && !m_isLogVisible)
        m_hold.start(HOLD_TIME);
    else
        m_hold.stop();
}

void LoggerComponent::setInside(bool inside)
{
    if (!inside)
        m_hold.stop();
}

void LoggerComponent::hide()
{
    setLogVisible(false);
}

void LoggerComponent::setLogVisible(bool visible)
{
    // The flag must change before the signals, since `text` reads it to choose between the log and
    // nothing.
    m_isLogVisible = visible;
    emit isLogVisibleChanged();
    showLog();
}

void LoggerComponent::showLog()
{
    emit textChanged();
    // A running timer is left alone, so a burst of changes shares one scroll, and steady logging
    // cannot keep putting it off.
    if (!m_scroll.isActive())
        m_scroll.start(SCROLL_DELAY);
}
