/*
 * Turns a list of exercises into tiles and gathers their busy signals in one flag for the page.
 */
#include "charts/tiles/GameGraphTiles.h"

#include "charts/tiles/GameGraphGroup.h"

#include <utility>

void GameGraphTiles::setDataProvider(const QList<GameGraphVO> &exercises)
{
    const QList<QObject *> previous = std::exchange(m_tiles, {});
    for (const GameGraphVO &exercise : exercises) {
        auto *tile = new GameGraphGroup(exercise, this);
        connect(tile, &GameGraphGroup::busyChanged, this, &GameGraphTiles::setBusy);
        m_tiles.append(tile);
    }
    emit tilesChanged();
    // Later, so that their skins go first.
    for (QObject *tile : previous) {
        // A replaced tile can no longer change the flag, which is why it is cleared below.
        tile->disconnect(this);
        tile->deleteLater();
    }
    setBusy(false);
}

qreal GameGraphTiles::separatorWidth(int index, qreal tileWidth) const
{
    constexpr qreal lastInRow = 179;
    // With 10 tiles the full rows end at 10 / 4 * 4 = 8, so tiles 8 and 9 get no line, while 3 and
    // 7 get the short one.
    if (index >= m_tiles.size() / columns() * columns())
        return 0;
    return index % columns() == columns() - 1 ? lastInRow : tileWidth;
}

void GameGraphTiles::setBusy(bool busy)
{
    if (std::exchange(m_busy, busy) != busy)
        emit busyChanged();
}
