#pragma once

#include "base/platform/AppScope.h"

#include <QObject>

/// The device's system volume and audio route. Without a native audio service, as here, the volume lives in memory,
/// there is no route, and nothing is ever announced.
class AudioUtils : public QObject, public Singleton<AudioUtils>
{
    Q_OBJECT

public:
    QString route() const { return {}; }
    bool isHeadphonesPluggedIn() const { return route().contains("Head"); }

    double systemVolume() const { return m_systemVolume; }
    /// Only remembers the value; the device's volume stays as it is.
    void setSystemVolume(double volume) { m_systemVolume = volume; }
    /// Clamps to 0–1; an unknown (NaN) volume means full volume.
    void setVolume(double volume);

signals:
    void audioRouteChanged(const QString &route);
    void volumeChanged(double volume);

private:
    friend class AppScope;
    AudioUtils() = default;

    double m_systemVolume = 1;
};
