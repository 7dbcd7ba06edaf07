#include "ui/view/CachedView.h"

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
    if (m_rasterized)
        rasterize(true);
}
