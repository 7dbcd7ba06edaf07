#pragma once

#include "charts/view/RecordChart.h"

/// One score for each day, as dots on a line, with a bubble over the best of them.
class LineChart : public RecordChart
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a page")

    Q_PROPERTY(QString bubbleText READ bubbleText NOTIFY bubbleChanged)
    Q_PROPERTY(QPointF bubbleTip READ bubbleTip NOTIFY bubbleChanged)

public:
    explicit LineChart(QObject *parent = nullptr);

    /// Shown in the bubble after a plus sign. There is no bubble for the empty text or "-".
    QString highestValue() const { return m_highestValue; }
    void setHighestValue(const QString &text);
    /// The first line of the callout.
    void setPopupTitle(const QString &text) { m_popupTitle = text; }

    /// Empty while there is no bubble.
    QString bubbleText() const;
    QPointF bubbleTip() const;

signals:
    void bubbleChanged();

private:
    ChartScene drawData(const ChartFrame &frame) const override;
    std::optional<CalloutContent> createPopupContent(qsizetype index) const override;

    QString m_highestValue;
    QString m_popupTitle;
};
