/*
 * Turns a tap or a step on the world map into one of 24 bands, and the band into a time zone from
 * MainModel. Bands count from the left edge, and offsetOf() gives the offset of each. The tap and
 * both steps go through pickBand(), which hands the zone to setCurrentTimeZone(), the one place
 * that changes m_zone and signals it.
 */
#include "ui/widgets/pickers/MapComponent.h"

#include "session/model/MainModel.h"

#include <algorithm>

namespace {

constexpr int FIRST_BAND_OFFSET = -9;
constexpr int LAST_EASTERN_OFFSET = 12;
constexpr int HOURS = 24;

int offsetOf(int band)
{
    // Band 0 is -9 and band 21 is 12; band 22 would be 13 and wraps to -11, band 23 to -10.
    const int offset = FIRST_BAND_OFFSET + band;
    return offset > LAST_EASTERN_OFFSET ? offset - HOURS : offset;
}

} // namespace

void MapComponent::setCurrentTimeZone(std::optional<TimeZoneVO> zone)
{
    if (zone && zone->id == 13)
        zone->id = -11;
    else if (zone && zone->id == -12)
        zone->id = 12;

    const bool isSame =
        zone && m_zone ? zone->id == m_zone->id && zone->toString() == m_zone->toString() : !zone && !m_zone;
    if (isSame)
        return;
    m_zone = std::move(zone);
    emit timeZoneChanged();
}

int MapComponent::selectedTimezoneNumber() const
{
    for (int band = 0; m_zone && band < bandCount(); ++band) {
        if (offsetOf(band) == m_zone->id)
            return band;
    }
    return -1;
}

QString MapComponent::shortName() const
{
    return m_zone ? m_zone->shortName() : QString();
}

QString MapComponent::title() const
{
    return m_zone ? m_zone->title().trimmed() : QString();
}

void MapComponent::pickAt(double fraction)
{
    // A fraction of 1.0 gives 24, which the clamp brings back to band 23.
    pickBand(std::clamp(Ecma::toInt32(fraction * bandCount()), 0, bandCount() - 1));
}

void MapComponent::stepBack()
{
    // Both band 0 and no band at all (-1) lead to the last band.
    pickBand(selectedTimezoneNumber() > 0 ? selectedTimezoneNumber() - 1 : bandCount() - 1);
}

void MapComponent::stepForward()
{
    pickBand((selectedTimezoneNumber() + 1) % bandCount());
}

void MapComponent::pickBand(int band)
{
    const QMap<int, TimeZoneVO> &zones = MainModel::instance()->timeZones();
    if (const auto zone = zones.find(offsetOf(band)); zone != zones.end())
        setCurrentTimeZone(*zone);
}
