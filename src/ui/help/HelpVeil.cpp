/*
 * Darkens the item's whole rectangle, then erases the overlay's holes from that ground, so the
 * ground has to be painted first.
 */
#include "ui/help/HelpVeil.h"

#include "ui/theme/Theme.h"

#include <QPainter>

void HelpVeil::setOverlay(HelpOverlay *overlay)
{
    if (m_overlay)
        m_overlay->disconnect(this);
    m_overlay = overlay;
    if (overlay)
        connect(overlay, &HelpOverlay::holesChanged, this, [this] { update(); });
    emit overlayChanged();
}

void HelpVeil::paint(QPainter *painter)
{
    painter->fillRect(boundingRect(), Theme::veil());
    if (!m_overlay)
        return;

    painter->setRenderHint(QPainter::Antialiasing);
    // This mode removes ground in proportion to the brush's alpha: a hole of opacity 0.25 leaves
    // three quarters of the veil.
    painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter->setPen(Qt::NoPen);
    for (const HelpOverlay::Hole &hole : m_overlay->holes()) {
        painter->setBrush(Theme::alpha(Qt::white, hole.opacity));
        painter->drawEllipse(hole.bounds);
    }
}
