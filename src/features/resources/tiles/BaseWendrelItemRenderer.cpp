/*
 * Turns a resource's status into the look of its tile, and a tap into itemClick. A new resource or
 * a changed status goes through applyStatus, which sets the current and the resting state
 * together, while press and release move between those two. Every change of look is announced by
 * the one signal lookChanged, a new colour style included.
 */
#include "features/resources/tiles/BaseWendrelItemRenderer.h"

#include "features/resources/tiles/ResourceTiles.h"
#include "ui/theme/ColorStyleModel.h"

BaseWendrelItemRenderer::BaseWendrelItemRenderer(QObject *parent)
    : QObject(parent)
{
    connect(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged, this,
            &BaseWendrelItemRenderer::lookChanged);
}

void BaseWendrelItemRenderer::setData(BaseResourceVO *resource)
{
    if (m_data == resource)
        return;
    // Otherwise status changes of the previous resource would still restyle this tile.
    disconnect(m_statusConnection);
    m_data = resource;
    if (resource)
        m_statusConnection = connect(resource, &BaseResourceVO::statusChange, this, [this] { applyStatus(); });
    applyStatus();
}

void BaseWendrelItemRenderer::applyStatus()
{
    const QString status = m_data ? m_data->resourceStatus() : QString();
    if (status == ItemStatus::LOCKED)
        m_state = "locked";
    else if (status == ItemStatus::UNLOCKED)
        m_state = "unlocked";
    else
        m_state = "default";
    // A status that changes during a press replaces the pressed look at once, and the release that
    // follows finds both states equal and stays silent.
    m_restingState = m_state;
    emit lookChanged();
}

QString BaseWendrelItemRenderer::iconKey() const
{
    return m_data ? ResourceTiles::iconKey(*m_data) : QString();
}

QString BaseWendrelItemRenderer::tileName() const
{
    return m_data ? ResourceTiles::tileName(*m_data) : QString();
}

QColor BaseWendrelItemRenderer::tint() const
{
    return ResourceTiles::tint(m_data ? m_data->resourceStatus() : QString());
}

void BaseWendrelItemRenderer::press()
{
    if (m_state != "unlocked")
        return;
    m_restingState = m_state;
    m_state = "down";
    emit lookChanged();
}

void BaseWendrelItemRenderer::release()
{
    // std::exchange returns the old state: after a press "down" differs from "unlocked" and the
    // signal is sent.
    if (std::exchange(m_state, m_restingState) != m_restingState)
        emit lookChanged();
}

void BaseWendrelItemRenderer::click()
{
    if (isTouchable())
        emit itemClick(m_data);
}
