/*
 * Scales a video to the space it is given by working on the width alone, with the height following
 * from the height-to-width ratio.
 */
#include "features/video/view/StageInterceptor.h"

#include "base/util/MathUtils.h"

#include <algorithm>

namespace {

bool hasSize(QSize video)
{
    return video.width() > 0 && video.height() > 0;
}

} // namespace

QSizeF StageInterceptor::normalVideoSize(QSize video, QSizeF minimum, QSizeF room)
{
    if (!hasSize(video))
        return {};
    const double a = double(video.height()) / video.width();
    double w = std::max<double>(video.width(), minimum.width());
    w = std::max(w * a, minimum.height()) / a;
    // The room is applied after the minimum, so it wins where the two conflict.
    w = std::min(w, room.width());
    w = std::min(w * a, room.height()) / a;
    return {MathUtils::roundTo(w, 0), MathUtils::roundTo(w * a, 0)};
}

QRectF StageInterceptor::fullScreenVideoRect(QSize video, QSizeF screen)
{
    if (!hasSize(video))
        return {};
    const double a = double(video.height()) / video.width();
    const double room = screen.height() - CONTROL_PANEL_HEIGHT;
    // A 4:3 video on a 1024 by 768 screen would be 768 high; the bar leaves 728, so the width
    // becomes about 970.7.
    const double w = std::min(screen.width() * a, room) / a;
    const QSizeF size(MathUtils::roundTo(w, 0), MathUtils::roundTo(w * a, 0));
    return {QPointF((screen.width() - size.width()) / 2, (room - size.height()) / 2), size};
}
