#pragma once

#include "base/reflections/BaseVO.h"
#include "charts/view/BaseChart.h"

/// A chart that plots two fields of plain records, by their names. A record without a number in either is not drawn.
class RecordChart : public BaseChart
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Some record has a value above 0, so the chart shows more than its empty days.
    Q_PROPERTY(bool hasValues READ hasValues NOTIFY sceneChanged)

public:
    using BaseChart::BaseChart;

    const QString &propertyX() const { return m_propertyX; }
    const QString &propertyY() const { return m_propertyY; }
    void setProperties(const QString &propertyX, const QString &propertyY);

    const ValueList &dataProvider() const { return m_dataProvider; }
    bool hasValues() const;
    void setDataProvider(const ValueList &records);

    template <std::derived_from<BaseVO> T>
    void setDataProvider(const QList<T> &records)
    {
        setDataProvider(TransformerUtil::toValue(records).list());
    }

protected:
    /// NaN for what is missing or null.
    static double numberOf(const Value &field);

    virtual ChartPoint pointOf(const Value &record) const;
    ChartPoint pointAt(qsizetype index) const { return pointOf(m_dataProvider.at(index)); }
    ChartPoints points() const;

    /// The callout of a day's score: the score with one decimal, then the day.
    CalloutContent scoreContent(qsizetype index, const QString &title, const QString &caption) const;

private:
    QString m_propertyX = "x";
    QString m_propertyY = "y";
    ValueList m_dataProvider;
};
