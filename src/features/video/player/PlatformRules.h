#pragma once

#include "base/platform/AppSettings.h"

#include <QString>

class AudioUtils;

namespace PlatformRules {

/// On Android a video of the media host is streamed from the streaming server: "https://media.D/a.mp4" becomes
/// "rtmp://stream.D/cfx/st/mp4:a.mp4". An address of any other host is played as it is.
QString androidStreamAddress(const QString &videoUrl, const AppSettings::StreamingHosts &hosts);

/// The address handed to the back end on the platform in force, with the hosts of the settings.
QString streamAddress(const QString &videoUrl);

} // namespace PlatformRules

/// On iOS muting the video silences the device, and un-muting brings back the device volume of the last mute.
class IosVolumeRule
{
public:
    void apply(bool muted, AudioUtils &audio);

private:
    /// The device volume at the last mute; full before any.
    double m_lastVolumeLevel = 1;
};
