#pragma once

#include "features/resources/track/TrackElementItemRenderer.h"

#include <QAbstractListModel>

/// The slots of the guided track's grid, row by row. A slot holds the cell of the resource that the path puts there,
/// or none where the last row is padded to its full width.
class ZigzagDataGroup : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page")

    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount NOTIFY columnCountChange)
    Q_PROPERTY(int rowCount READ rows NOTIFY rowCountChange)

public:
    explicit ZigzagDataGroup(QObject *parent = nullptr);

    int columnCount() const { return m_columnCount; }
    void setColumnCount(int columns);
    int rows() const { return m_columnCount > 0 ? slotCount() / m_columnCount : 0; }
    int actualNumElements() const { return int(m_cells.size()); }

    void setDataProvider(const ResourceList &resources);
    /// The cell in a slot; null for a filler.
    TrackElementItemRenderer *getElementAt(int slot) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void columnCountChange();
    void rowCountChange();

private:
    int slotCount() const { return ZigzagLayout::slotCount(actualNumElements(), m_columnCount); }
    void tagCells();

    int m_columnCount = 3;
    QList<TrackElementItemRenderer *> m_cells;
};
