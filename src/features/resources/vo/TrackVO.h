#pragma once

#include "features/resources/vo/BaseResourceVO.h"
#include "session/vo/ViewVO.h"

/// One track of the resource centre: a guided path of resources, or a free grid of them.
class TrackVO : public ViewVO
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made from the server's tracks")

    Q_PROPERTY(QString trackHeader MEMBER trackHeader CONSTANT)
    Q_PROPERTY(QString trackType MEMBER trackType CONSTANT)

public:
    static constexpr QLatin1StringView TRACK{"guided"};
    static constexpr QLatin1StringView RESOURCE_CENTER{"resourceCenter"};

    TrackVO() = default;

    /// The tracks of an "init/" reply in their order, each complete. Throws `MappingError`.
    static QList<std::shared_ptr<TrackVO>> createTracks(const Value &raw);

    QString trackHeader;
    QString trackType;

    const ResourceList &resources() const { return m_resources; }
    /// Completes the record and works out the enable states.
    void setResources(ResourceList resources);
    void reset() override;

    /// Walks the resources in order: a locked one after an open one is the first locked one, and makes that open one
    /// the last open one; a locked one after that is plainly locked.
    void updateResourcesEnableStates();

    const Properties &properties() const override;

private:
    ResourceList m_resources;
};

using TrackList = QList<std::shared_ptr<TrackVO>>;
