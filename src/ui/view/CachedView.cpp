/*
 * Keeps the snapshot flag and postpones retakes during a hold; several requests in one hold end in
 * a single retake.
 */
#include "ui/view/CachedView.h"

#include <utility>

bool CachedView::rasterize(bool force)
{
    if (!skin() || skin()->size().isEmpty())
        return false;
    if (!std::exchange(m_rasterized, true) || force)
        emit rasterizedChanged();
    return true;
}

void CachedView::derasterize()
{
    if (std::exchange(m_rasterized, false))
        emit rasterizedChanged();
}

void CachedView::invalidateCachedImage()
{
    if (!m_rasterized)
        return;
    if (m_held)
        m_retakeHeld = true;
    else
        rasterize(true);
}

void CachedView::holdRetakes(bool hold)
{
    m_held = hold;
    // m_held is already false here, otherwise the call would only postpone the retake again.
    if (!hold && std::exchange(m_retakeHeld, false))
        invalidateCachedImage();
}
