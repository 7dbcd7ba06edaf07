#pragma once

#include "charts/popup/ChartPopup.h"
#include "charts/popup/RangeCallout.h"

/// An enlarged chart that shows a window of days, which the user narrows with a picker and pages through.
class RangedChartPopup : public ChartPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the PopupFactory")

    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY windowChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY windowChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY windowChanged)
    Q_PROPERTY(RangeCallout *rangeCallout READ rangeCallout CONSTANT)
    Q_PROPERTY(bool calloutVisible READ calloutVisible NOTIFY calloutVisibleChanged)

public:
    /// None while no record has a day.
    std::optional<DayRange> window() const { return m_window; }
    QString rangeLabel() const;

    bool canGoBack() const { return m_window && m_window->first > 1; }
    bool canGoNext() const { return m_window && m_window->last < m_days.last; }
    /// These move the window by its own length, as far as day 1 and the last day.
    Q_INVOKABLE void back();
    Q_INVOKABLE void next();

    RangeCallout *rangeCallout() { return &m_rangeCallout; }
    bool calloutVisible() const { return m_calloutVisible; }
    /// Shows the picker, or hides it if it shows.
    Q_INVOKABLE void openCallout();
    void setSpecifiedRange(const DayRange &window);

signals:
    void windowChanged();
    void calloutVisibleChanged();

protected:
    explicit RangedChartPopup(RecordChart *chart);

    /// Starts with a window of all the days that have records.
    void setGraphData(const RecordChart &source);
    void onPress(QPointF scenePoint) override;

private:
    int dayOf(const Value &record) const { return record[chart()->propertyX()].toInt(); }
    void setCalloutVisible(bool visible);

    ValueList m_records;
    /// The first and the last day that have a record.
    DayRange m_days;
    std::optional<DayRange> m_window;
    RangeCallout m_rangeCallout{this};
    bool m_calloutVisible = false;
};
