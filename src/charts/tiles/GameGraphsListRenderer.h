#pragma once

#include "charts/view/DoseChart.h"
#include "charts/vo/SessionsVO.h"

/// One tile of the day's exercises. That of a fake record is empty and takes no taps.
class GameGraphsListRenderer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by GameGraphsListComponent")

    Q_PROPERTY(DoseChart *chart READ chart CONSTANT)
    Q_PROPERTY(int itemId READ itemId CONSTANT)
    Q_PROPERTY(bool isFake READ isFake CONSTANT)
    Q_PROPERTY(bool itemSelected READ itemSelected NOTIFY itemSelectedChanged)

public:
    explicit GameGraphsListRenderer(const SessionsVO &doses, QObject *parent = nullptr);

    DoseChart *chart() { return &m_chart; }
    /// The exercise.
    int itemId() const { return m_doses.gameid; }
    bool isFake() const { return m_doses.isFake(); }

    bool itemSelected() const { return m_itemSelected; }
    void setSelection(bool selected);

signals:
    void itemSelectedChanged();

private:
    SessionsVO m_doses;
    DoseChart m_chart{this};
    bool m_itemSelected = false;
};
