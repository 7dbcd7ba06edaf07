/*
 * Handles NaN first, because std::clamp would let it through.
 */
#include "base/platform/AudioUtils.h"

#include <algorithm>
#include <cmath>

void AudioUtils::setVolume(double volume)
{
    m_systemVolume = std::isnan(volume) ? 1 : std::clamp(volume, 0.0, 1.0);
}
