/*
 * Works out how one cell of the guided track looks from the states of its resource and the tags
 * given by the layout. The getters compute their answer at each call, and lookChanged tells the
 * view to read them again. The tags start out empty, so setTags has to run before the path piece
 * and the arrow mean anything.
 */
#include "features/resources/track/TrackElementItemRenderer.h"

#include "features/resources/controller/WendrelController.h"
#include "features/resources/tiles/ResourceTiles.h"
#include "ui/theme/ColorStyleModel.h"

namespace {

/// The first word of a place in the row, for the names of the pieces that depend on it.
QString rowPart(const QString &positionType)
{
    // "FIRST_IN_ROW" gives "FIRST".
    return positionType.section('_', 0, 0);
}

} // namespace

// The resource must not be null, because the getters dereference it unchecked. The shared pointer
// keeps it alive as long as the cell, so the raw pointer from data() stays valid that long.
TrackElementItemRenderer::TrackElementItemRenderer(std::shared_ptr<BaseResourceVO> resource, QObject *parent)
    : QObject(parent)
    , m_resource(std::move(resource))
{
    connect(m_resource.get(), &BaseResourceVO::statusChange, this, &TrackElementItemRenderer::lookChanged);
    connect(m_resource.get(), &BaseResourceVO::enableStateChanged, this, &TrackElementItemRenderer::lookChanged);
    connect(WendrelModel::instance(), &WendrelModel::resourcesStatesUpdated, this,
            &TrackElementItemRenderer::lookChanged);
    connect(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged, this,
            &TrackElementItemRenderer::lookChanged);
}

void TrackElementItemRenderer::setTags(const ZigzagLayout::Tags &tags)
{
    m_indexType = tags.indexType;
    m_positionType = tags.positionType;
    m_directionType = tags.directionType;
    emit lookChanged();
}

QString TrackElementItemRenderer::background() const
{
    const QString &state = m_resource->enableState();
    QString place = m_indexType;
    // The last cell of the path gives "LAST_FIRST" when it opens a row. A FIRST cell needs no row
    // part, since index 0 is first in its row by definition.
    if (m_indexType == ZigZagIndexType::LAST || m_indexType == ZigZagIndexType::MIDDLE)
        place += '_' + rowPart(m_positionType);

    const bool endsThePath = m_indexType == ZigZagIndexType::LAST || m_indexType == ZigZagIndexType::FIRST_AND_LAST;
    if (state == EnableState::ENABLED)
        return place;
    // A middle cell in the middle of its row gives "MIDDLE_MIDDLE_DIS_F_S"; a cell that ends the
    // path has no piece for this state.
    if (state == EnableState::LAST_ENABLED)
        return endsThePath ? QString() : place + "_DIS_F_S";
    if (state == EnableState::FIRST_DISABLED)
        return place + "_DIS_F";
    if (state == EnableState::DISABLED)
        return place + "_DIS";
    return {};
}

bool TrackElementItemRenderer::isArrowVisible() const
{
    return m_indexType == ZigZagIndexType::MIDDLE || m_indexType == ZigZagIndexType::LAST;
}

QPointF TrackElementItemRenderer::arrowPosition() const
{
    const qreal w = SIZE.width();
    const qreal h = SIZE.height();
    const qreal a = ARROW_SIZE;
    const bool left = m_directionType == ZigZagDirectionType::LEFT;
    qreal x = left ? w : -a / 2;
    // A cell that opens a later row has its arrow at the top edge: x is 138 in a rightward row and
    // 172 in a leftward one, with y at -17. Other cells have it at the side where the path comes
    // in: x is -17 or 276, with y at 135.5.
    if (m_indexType != ZigZagIndexType::FIRST && isFirstInRow())
        x = left ? w / 2 + a : w / 2;
    return {x, isFirstInRow() ? -a / 2 : (h - a) / 2};
}

QColor TrackElementItemRenderer::arrowColor() const
{
    const QString &status = m_resource->resourceStatus();
    if (status == ItemStatus::LOCKED || status == ItemStatus::UNLOCKED || status == ItemStatus::ACTIVE)
        return ResourceTiles::tint(status);
    return Qt::transparent;
}

qreal TrackElementItemRenderer::tileOffset() const
{
    qreal offset = 0;
    // The shift is written for a rightward row and negated for a leftward one. The first cell thus
    // moves outwards in both: by -16 at the left edge, or by 16 at the right edge.
    if (m_positionType == ZigZagPositionType::FIRST_IN_ROW)
        offset = -16;
    else if (m_positionType == ZigZagPositionType::LAST_IN_ROW)
        offset = 16;
    return m_directionType == ZigZagDirectionType::RIGHT ? offset : -offset;
}

void TrackElementItemRenderer::click()
{
    WendrelController::instance()->onItemClick(m_resource);
}
