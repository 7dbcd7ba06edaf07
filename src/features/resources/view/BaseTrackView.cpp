/*
 * Hands a track's resources to its page, as path cells or as plain rows of tiles, and passes taps
 * on to the controller.
 */
#include "features/resources/view/BaseTrackView.h"

#include "features/resources/controller/WendrelController.h"

void BaseTrackView::onItemClick(BaseResourceVO *resource)
{
    // QML supplies a raw pointer but the controller takes a shared one; if no shared pointer owns
    // the resource, the tap is dropped.
    if (const auto held = resource ? resource->weak_from_this().lock() : nullptr)
        WendrelController::instance()->onItemClick(held);
}

TrackView::TrackView()
    : BaseTrackView()
{
}

void TrackView::commitData()
{
    // The group is filled before the base class emits trackChanged, so listeners find the new
    // cells.
    m_group.setDataProvider(track() ? track()->resources() : ResourceList());
    BaseTrackView::commitData();
}

ResourceCenterView::ResourceCenterView()
    : BaseTrackView()
{
}

QList<ResourceList> ResourceCenterView::rowsOf(const ResourceList &resources, int columns)
{
    QList<ResourceList> rows;
    // Ten resources in rows of four give 4, 4 and 2, as mid stops at the end. The column count
    // must be positive, or the loop would not advance.
    for (qsizetype start = 0; start < resources.size(); start += columns)
        rows.append(resources.mid(start, columns));
    return rows;
}

QVariantList ResourceCenterView::rows() const
{
    QVariantList rows;
    for (const ResourceList &row : rowsOf(track() ? track()->resources() : ResourceList(), COLUMNS)) {
        QVariantList tiles;
        for (const std::shared_ptr<BaseResourceVO> &resource : row)
            tiles.append(QVariant::fromValue(resource.get()));
        rows.append(QVariant(tiles));
    }
    return rows;
}
