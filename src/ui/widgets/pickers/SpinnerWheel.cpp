#include "ui/widgets/pickers/SpinnerWheel.h"

#include <QWheelEvent>

#include <algorithm>

void SpinnerWheel::turn(QPoint angleDelta, int index, int count)
{
    const int delta = angleDelta.y();
    if (delta == 0)
        return;
    // A turn back starts afresh.
    if ((delta > 0) != (m_partial > 0))
        m_partial = 0;
    m_partial += delta;
    const int notches = m_partial / QWheelEvent::DefaultDeltasPerStep;
    m_partial %= QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0 || count <= 0)
        return;
    // Turning the wheel up brings the rows above into the band.
    const int target = std::clamp(index - notches, 0, count - 1);
    if (target != index)
        emit stepped(target);
}
