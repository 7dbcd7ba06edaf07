#pragma once

#include "charts/vo/GameGraphVO.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The tiles of the exercise-graphs page, four to a row. While one is opening or open, none takes a tap.
class GameGraphTiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a page")

    Q_PROPERTY(QVariant tiles READ tileModel NOTIFY tilesChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(int columns READ columns CONSTANT)

public:
    using QObject::QObject;

    void setDataProvider(const QList<GameGraphVO> &exercises);

    /// `GameGraphGroup`s.
    QVariant tileModel() const { return QVariant::fromValue(m_tiles); }
    bool isBusy() const { return m_busy; }

    static int columns() { return 4; }
    /// The width of the line under a tile: shorter at the end of a row, and none under an unfilled last row.
    Q_INVOKABLE qreal separatorWidth(int index, qreal tileWidth) const;

signals:
    void tilesChanged();
    void busyChanged();

private:
    void setBusy(bool busy);

    QList<QObject *> m_tiles;
    bool m_busy = false;
};
