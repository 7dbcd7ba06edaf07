/*
 * Rewrites media addresses for Android streaming, and carries a video's mute over to the device
 * volume on iOS.
 */
#include "features/video/player/PlatformRules.h"

#include "base/consts/AppConsts.h"
#include "base/platform/AudioUtils.h"

#include <QUrl>

QString PlatformRules::androidStreamAddress(const QString &videoUrl, const AppSettings::StreamingHosts &hosts)
{
    // An empty label would let the bare domain match, so it turns the rewriting off.
    if (hosts.mediaHostLabel.isEmpty() || QUrl(videoUrl).host() != hosts.mediaHostLabel + hosts.hostDomain)
        return videoUrl;
    QString address = videoUrl;
    address.replace(address.indexOf(QLatin1String("https")), 5, QStringLiteral("rtmp"));
    address.replace(address.indexOf(hosts.mediaHostLabel), hosts.mediaHostLabel.size(), hosts.streamingHostLabel);
    // Looked up after the label swap, which can shift the domain when the labels differ in length.
    const qsizetype domain = address.lastIndexOf(hosts.hostDomain + '/');
    address.replace(domain + hosts.hostDomain.size(), 1, QStringLiteral("/cfx/st/mp4:"));
    return address;
}

QString PlatformRules::streamAddress(const QString &videoUrl)
{
    return AppConsts::IS_ANDROID() ? androidStreamAddress(videoUrl, AppSettings::instance()->streaming) : videoUrl;
}

void IosVolumeRule::apply(bool muted, AudioUtils &audio)
{
    // Read before the volume drops: muting at 0.6 stores 0.6, which un-muting then sets.
    if (muted)
        m_lastVolumeLevel = audio.systemVolume();
    audio.setVolume(muted ? 0 : m_lastVolumeLevel);
}
