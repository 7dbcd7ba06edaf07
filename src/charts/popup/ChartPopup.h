#pragma once

#include "charts/view/RecordChart.h"
#include "ui/popup/BasePopup.h"

/// The base of the dialogs that show a small chart enlarged. Each works on a copy of that chart's records, and is
/// cancelled by its close button or by a tap beside it.
class ChartPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the PopupFactory")

    Q_PROPERTY(QString header MEMBER m_header CONSTANT)
    Q_PROPERTY(QString icon MEMBER m_icon CONSTANT)
    Q_PROPERTY(BaseChart *chart READ chart CONSTANT)

public:
    RecordChart *chart() const { return m_chart; }

protected:
    /// Takes the enlarged chart over.
    explicit ChartPopup(RecordChart *chart);

    /// Takes the small chart's heading, axis titles, fields and records.
    void copyFrom(const RecordChart &source);

    /// Any press in the window, before it reaches what it hit.
    virtual void onPress(QPointF scenePoint);
    static bool covers(const QQuickItem *item, QPointF scenePoint);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);

    RecordChart *const m_chart;
    QString m_header;
    QString m_icon;
    bool m_pressedOutside = false;
};
