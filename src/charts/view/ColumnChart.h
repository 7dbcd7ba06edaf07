#pragma once

#include "charts/view/RecordChart.h"

/// One column for each day, on which a second field may be stacked.
class ColumnChart : public RecordChart
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a page")

public:
    using RecordChart::RecordChart;

    /// The stacked field; empty for plain columns.
    const QString &additionalYFieldName() const { return m_additionalYFieldName; }
    void setAdditionalYFieldName(const QString &name);

private:
    ChartPoint pointOf(const Value &record) const override;
    ChartScene drawData(const ChartFrame &frame) const override;

    QString m_additionalYFieldName;
};

/// The daily index, with its callout.
class IndexChart : public ColumnChart
{
public:
    using ColumnChart::ColumnChart;

private:
    std::optional<CalloutContent> createPopupContent(qsizetype index) const override;
};

/// The daily active time under the pause, with its callout.
class TrainingTimeChart : public ColumnChart
{
public:
    using ColumnChart::ColumnChart;

private:
    std::optional<CalloutContent> createPopupContent(qsizetype index) const override;
};
