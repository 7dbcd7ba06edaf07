#pragma once

#include "session/vo/TimeZoneVO.h"

#include <QObject>
#include <QQmlEngine>

#include <optional>

/// The choice of a whole-hour time zone on a world map of 24 bands, shown by `MapComponentSkin`.
class MapComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int bandCount READ bandCount CONSTANT)
    Q_PROPERTY(int selectedTimezoneNumber READ selectedTimezoneNumber NOTIFY timeZoneChanged)
    Q_PROPERTY(QString shortName READ shortName NOTIFY timeZoneChanged)
    Q_PROPERTY(QString title READ title NOTIFY timeZoneChanged)

public:
    using QObject::QObject;

    static int bandCount() { return 24; }

    const std::optional<TimeZoneVO> &currentTimeZone() const { return m_zone; }
    /// The offsets 13 and -12 have no band, and become -11 and 12, which show the same time of day.
    void setCurrentTimeZone(std::optional<TimeZoneVO> zone);

    /// The chosen band from the map's left edge; -1 with no zone, or one that is not on the map.
    int selectedTimezoneNumber() const;
    QString shortName() const;
    QString title() const;

    /// `fraction` is the share of the map's width to the left of the tap.
    Q_INVOKABLE void pickAt(double fraction);
    Q_INVOKABLE void stepBack();
    Q_INVOKABLE void stepForward();

signals:
    void timeZoneChanged();

private:
    void pickBand(int band);

    std::optional<TimeZoneVO> m_zone;
};
