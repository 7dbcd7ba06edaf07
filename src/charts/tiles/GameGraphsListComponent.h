#pragma once

#include "charts/tiles/GameGraphsListRenderer.h"

/// The exercises of one day as a scrolling list of tiles, four to a row, of which at most one is selected.
class GameGraphsListComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a page")

    Q_PROPERTY(QVariant tiles READ tileModel NOTIFY tilesChanged)
    Q_PROPERTY(int columns READ columns CONSTANT)

public:
    using QObject::QObject;

    /// Giving it the list that it already shows keeps the selection.
    void setDataProvider(const QList<SessionsVO> &exercises);
    /// Fake ones fill up the last row.
    const QList<GameGraphsListRenderer *> &tiles() const { return m_tiles; }
    static int columns() { return 4; }

    /// Scrolls to an exercise's tile and toggles it as a tap would, but announces nothing.
    void selectDoseGraph(int gameId);
    void removeSelection();
    /// Shows for a moment on which sides the list goes on.
    void showArrows() { emit arrowsRequested(); }

    Q_INVOKABLE void tapTile(int gameId);

signals:
    /// A tile was tapped, and has toggled.
    void selectedItemChange(int gameId);
    /// A finger has let go of the list.
    void touchInteractionEnd();

    void tilesChanged();
    void tileWanted(int index);
    void arrowsRequested();

private:
    QVariant tileModel() const { return QVariant::fromValue(QObjectList(m_tiles.begin(), m_tiles.end())); }
    void toggle(int gameId);

    QList<SessionsVO> m_dataProvider;
    QList<GameGraphsListRenderer *> m_tiles;
};
