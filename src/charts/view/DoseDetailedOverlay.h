#pragma once

#include "charts/view/DoseDetailedChart.h"
#include "charts/vo/SessionsVO.h"

/// The panel that shows one exercise's trials enlarged, over the list of the day's exercises. Only its host shows and
/// hides it.
class DoseDetailedOverlay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a page")

    Q_PROPERTY(DoseDetailedChart *chart READ chart CONSTANT)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    using QObject::QObject;

    DoseDetailedChart *chart() { return &m_chart; }
    void initChart(const SessionsVO &exercise, qreal maxColumnWidth);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

signals:
    /// The close button was tapped.
    void close();
    void visibleChanged();

private:
    DoseDetailedChart m_chart{this};
    bool m_visible = false;
};
