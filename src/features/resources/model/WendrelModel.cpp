/*
 * Swaps the loaded tracks as a whole and announces each swap, finds a resource by its id, and
 * empties itself through the same path that a load takes.
 */
#include "features/resources/model/WendrelModel.h"

void WendrelModel::setTracks(TrackList tracks)
{
    // The screen lets go of the old records while it builds its pages anew.
    const TrackList old = std::exchange(m_tracks, std::move(tracks));
    emit wendrelDataChange(m_tracks);
}

std::shared_ptr<BaseResourceVO> WendrelModel::findResource(int resourceId) const
{
    for (const std::shared_ptr<TrackVO> &track : m_tracks) {
        for (const std::shared_ptr<BaseResourceVO> &resource : track->resources()) {
            if (resource->resourceId == resourceId)
                return resource;
        }
    }
    return nullptr;
}

void WendrelModel::clear()
{
    // The selections and the view state go first, so that listeners told of the empty tracks find
    // nothing selected any more.
    m_selectedVideo.reset();
    m_selectedQuestionnaire.reset();
    m_selectedModule.reset();
    m_mainViewState.setState(MainViewStates::DEFAULT);
    setTracks({});
}
