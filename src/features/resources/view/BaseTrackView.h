#pragma once

#include "features/details/pages/BaseExtendedView.h"
#include "features/resources/track/ZigzagDataGroup.h"
#include "features/resources/vo/TrackVO.h"

/// A page of the resource centre: one track, under its header in capitals.
class BaseTrackView : public BaseExtendedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QString header READ header NOTIFY trackChanged)

public:
    TrackVO *track() const { return qobject_cast<TrackVO *>(data()); }
    QString header() const { return track() ? track()->trackHeader.toUpper() : QString(); }

    /// Opens a resource that is not locked.
    Q_INVOKABLE static void onItemClick(BaseResourceVO *resource);

signals:
    void trackChanged();

protected:
    void commitData() override { emit trackChanged(); }
};

/// A guided track: the resources along a path that snakes down the page.
class TrackView : public BaseTrackView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(ZigzagDataGroup *group READ group CONSTANT)

public:
    TrackView();

    ZigzagDataGroup *group() { return &m_group; }

protected:
    void commitData() override;

private:
    ZigzagDataGroup m_group{this};
};

/// A free grid of resources, in rows of four.
class ResourceCenterView : public BaseTrackView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    /// Lists of resources, each of at most `COLUMNS`.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY trackChanged)

public:
    static constexpr int COLUMNS = 4;

    ResourceCenterView();

    QVariantList rows() const;
    /// The resources in rows of `columns`; the last row holds what is left.
    static QList<ResourceList> rowsOf(const ResourceList &resources, int columns);
};
