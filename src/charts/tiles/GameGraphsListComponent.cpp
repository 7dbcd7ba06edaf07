/*
 * Keeps the exercises as tiles in full rows, with a selection that toggles. A tap and a call from
 * the page share toggle(): the tap announces the exercise afterwards, while the call first asks
 * for its tile to be brought into view.
 */
#include "charts/tiles/GameGraphsListComponent.h"

#include <algorithm>
#include <utility>

void GameGraphsListComponent::setDataProvider(const QList<SessionsVO> &exercises)
{
    // Compares the storage of the lists, not their contents: an equal list built anew replaces the
    // tiles.
    if (exercises.isSharedWith(m_dataProvider))
        return;
    m_dataProvider = exercises;

    const QList<GameGraphsListRenderer *> previous = std::exchange(m_tiles, {});
    // Runs on until the row is full: 5 exercises give 8 tiles, the last 3 fake, and an empty list
    // gives none.
    for (qsizetype i = 0; i < exercises.size() || i % columns() != 0; ++i) {
        auto *tile = new GameGraphsListRenderer(exercises.value(i, SessionsVO::createFakeItem()), this);
        m_tiles.append(tile);
    }
    emit tilesChanged();
    // Later, so that their skins go first.
    for (GameGraphsListRenderer *tile : previous)
        tile->deleteLater();
}

void GameGraphsListComponent::selectDoseGraph(int gameId)
{
    const auto tile = std::ranges::find(m_tiles, gameId, &GameGraphsListRenderer::itemId);
    if (tile != m_tiles.end())
        emit tileWanted(int(tile - m_tiles.begin()));
    toggle(gameId);
}

void GameGraphsListComponent::tapTile(int gameId)
{
    toggle(gameId);
    emit selectedItemChange(gameId);
}

void GameGraphsListComponent::toggle(int gameId)
{
    // The tile with this id flips and the others are cleared, so a second tap leaves none
    // selected.
    for (GameGraphsListRenderer *tile : std::as_const(m_tiles))
        tile->setSelection(!tile->itemSelected() && !tile->isFake() && tile->itemId() == gameId);
}

void GameGraphsListComponent::removeSelection()
{
    for (GameGraphsListRenderer *tile : std::as_const(m_tiles))
        tile->setSelection(false);
}
