#pragma once

#include "base/platform/AppScope.h"
#include "features/questionnaire/vo/QuizQuestions.h"
#include "features/resources/vo/TrackVO.h"
#include "features/resources/vo/WendrelVO.h"

#include <optional>

/// The loaded tracks of the resource centre and what is open of them.
class WendrelModel : public QObject, public Singleton<WendrelModel>
{
    Q_OBJECT

public:
    const TrackList &tracks() const { return m_tracks; }
    /// Replaces the tracks, and with them every record of the last load.
    void setTracks(TrackList tracks);
    /// The resource with this id on any track; null if there is none.
    std::shared_ptr<BaseResourceVO> findResource(int resourceId) const;

    WendrelVO *mainViewState() { return &m_mainViewState; }

    /// The video being shown; none while one is being started.
    const std::shared_ptr<VideoResourceVO> &selectedVideo() const { return m_selectedVideo; }
    void setSelectedVideo(std::shared_ptr<VideoResourceVO> video) { m_selectedVideo = std::move(video); }

    /// The quiz being shown; none while a quiz resource is being started.
    const std::optional<QuestionnaireVO> &selectedQuestionnaire() const { return m_selectedQuestionnaire; }
    void setSelectedQuestionnaire(std::optional<QuestionnaireVO> quiz) { m_selectedQuestionnaire = std::move(quiz); }

    /// The module resource being shown, which the module dialog reads.
    const std::shared_ptr<ModuleResourceVO> &selectedModule() const { return m_selectedModule; }
    void setSelectedModule(std::shared_ptr<ModuleResourceVO> module) { m_selectedModule = std::move(module); }

    /// Forgets everything of the user.
    void clear();

signals:
    void wendrelDataChange(const TrackList &tracks);
    /// Every resource has taken its status from a completion's reply, and every track its enable states.
    void resourcesStatesUpdated();

private:
    friend class AppScope;
    WendrelModel() = default;

    TrackList m_tracks;
    WendrelVO m_mainViewState;
    std::shared_ptr<VideoResourceVO> m_selectedVideo;
    std::optional<QuestionnaireVO> m_selectedQuestionnaire;
    std::shared_ptr<ModuleResourceVO> m_selectedModule;
};
