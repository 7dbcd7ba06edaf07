/*
 * Builds tracks from a reply and derives how each resource stands on its track's path.
 * `createTracks` lets the property table fill `m_resources`, then sends that list through
 * `setResources`, which marks the track loaded and computes the enable states.
 */
#include "features/resources/vo/TrackVO.h"

QList<std::shared_ptr<TrackVO>> TrackVO::createTracks(const Value &raw)
{
    TrackList tracks = BaseVO::createArray<std::shared_ptr<TrackVO>>(raw);
    for (const std::shared_ptr<TrackVO> &track : tracks)
        track->setResources(track->m_resources);
    return tracks;
}

void TrackVO::setResources(ResourceList resources)
{
    m_resources = std::move(resources);
    setAllDataLoaded(true);
    updateResourcesEnableStates();
}

void TrackVO::reset()
{
    m_resources.clear();
    ViewVO::reset();
}

void TrackVO::updateResourcesEnableStates()
{
    BaseResourceVO *previous = nullptr;
    for (const std::shared_ptr<BaseResourceVO> &resource : m_resources) {
        if (!resource->isLocked()) {
            // Also wipes a LAST_ENABLED from an earlier walk, which the next test would otherwise
            // take for a locked predecessor. Open, open, locked, locked gives ENABLED,
            // LAST_ENABLED, FIRST_DISABLED, DISABLED.
            resource->setEnableState(EnableState::ENABLED);
        } else if (previous && previous->enableState() != EnableState::ENABLED) {
            resource->setEnableState(EnableState::DISABLED);
        } else {
            resource->setEnableState(EnableState::FIRST_DISABLED);
            if (previous)
                previous->setEnableState(EnableState::LAST_ENABLED);
        }
        previous = resource.get();
    }
}

const Properties &TrackVO::properties() const
{
    static const Properties table{
        {"trackHeader", &TrackVO::trackHeader},
        {"trackType", &TrackVO::trackType},
        {"resources", &TrackVO::m_resources},
    };
    return table;
}
