#pragma once

#include "base/util/CallScope.h"
#include "charts/view/BaseChart.h"
#include "charts/vo/SessionVO.h"

/// One day's trials over the clock, in the colours of their exercises. A tap on a column or an icon selects that
/// exercise, and a second one clears the selection.
class SessionChart : public BaseChart
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a page")

    Q_PROPERTY(bool crossesMidnight READ crossesMidnight NOTIFY sceneChanged)

public:
    explicit SessionChart(QObject *parent = nullptr);

    /// Sorted by time, and without the trials that have no level.
    const QList<SessionVO> &dataProvider() const { return m_trials; }
    /// Clears the selection and scrolls to the start.
    void setDataProvider(const QList<SessionVO> &trials);

    qreal getColumnWidth() const;
    /// The trials span two calendar days or a few more.
    bool crossesMidnight() const;

    /// The selected exercise; 0 for none.
    int selectedId() const { return m_selectedId; }
    /// Selects an exercise, or clears the selection if it is the selected one.
    void selectBlock(int gameId);
    void removeBlockSelection();

    /// Shows for a moment on which sides the chart goes on.
    void showArrows() { emit arrowsRequested(); }

signals:
    /// An exercise was tapped. The chart itself selects it a frame later.
    void selectedItemChange(int gameId);

    void arrowsRequested();
    void rewound();

private:
    ChartScene drawData(const ChartFrame &frame) const override;
    void onClick(QPointF point) override;
    std::optional<int> exerciseAt(QPointF point) const;
    const ChartItemRenderer *columnNear(qreal x) const;

    QList<SessionVO> m_trials;
    int m_selectedId = 0;
    CallScope m_pendingSelections;
};
