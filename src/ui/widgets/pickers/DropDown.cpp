/*
 * Keeps the open state of a callout and delays the effect of a tapped row until its slide ends.
 */
#include "ui/widgets/pickers/DropDown.h"

#include "ui/theme/Theme.h"

#include <utility>

DropDown::DropDown(QObject *parent)
    : QObject(parent)
{
    m_slide.setSingleShot(true);
    connect(&m_slide, &Timer::timeout, this, &DropDown::finishSlide);
}

void DropDown::setTitle(const QString &title)
{
    m_title = title;
    emit displayChanged();
}

void DropDown::openDropDown()
{
    if (!std::exchange(m_isOpen, true))
        emit isOpenChanged();
}

void DropDown::closeDropDown()
{
    if (!std::exchange(m_isOpen, false))
        return;
    // A close settles a pending choice at once, before the signals go out, so listeners find it
    // made.
    finishSlide();
    emit isOpenChanged();
    emit close();
}

void DropDown::afterSlide(std::function<void()> settled)
{
    m_settled = std::move(settled);
    m_slide.start(Clock::Duration(Theme::duration()));
}

void DropDown::cancelSlide()
{
    m_slide.stop();
    m_settled = nullptr;
}

void DropDown::finishSlide()
{
    m_slide.stop();
    // The callback is taken out before it runs, so closing from inside it cannot run it twice.
    if (const auto settled = std::exchange(m_settled, nullptr))
        settled();
}
