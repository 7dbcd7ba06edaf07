/*
 * Connects an enlarged chart to its dialog and cancels the dialog on a tap beside it. Once there
 * is a skin, the popup filters the events of the skin's window, and a tap counts only if both its
 * press and its release miss the skin.
 */
#include "charts/popup/ChartPopup.h"

#include <QPointerEvent>
#include <QQuickWindow>

#include <utility>

ChartPopup::ChartPopup(RecordChart *chart)
    : m_chart(chart)
{
    chart->setParent(this);
    chart->setItemSelectionEnabled(true);
    chart->setCanvasPaddings({56, 24, 24, 44});
    // The skin may enter a window later or change windows, so its present window and each later
    // one are watched.
    connect(this, &Skinned::skinChanged, this, [this] {
        connect(skin(), &QQuickItem::windowChanged, this, &ChartPopup::watch);
        watch(skin()->window());
    });
}

void ChartPopup::copyFrom(const RecordChart &source)
{
    m_header = source.graphTitle().toUpper();
    if (!source.dataProvider().isEmpty())
        m_icon = source.iconSource();
    m_chart->setTitleX(source.titleX());
    m_chart->setTitleY(source.titleY());
    m_chart->setProperties(source.propertyX(), source.propertyY());
    m_chart->setDataProvider(source.dataProvider());
}

void ChartPopup::watch(QQuickWindow *window)
{
    if (window)
        window->installEventFilter(this);
}

bool ChartPopup::covers(const QQuickItem *item, QPointF scenePoint)
{
    return item && item->contains(item->mapFromScene(scenePoint));
}

void ChartPopup::onPress(QPointF scenePoint)
{
    m_pressedOutside = !covers(skin(), scenePoint);
}

bool ChartPopup::eventFilter(QObject *, QEvent *event)
{
    // Called only for mouse and touch events, as the cast is valid only for those.
    const auto scenePoint = [event] { return static_cast<QPointerEvent *>(event)->points().value(0).scenePosition(); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        onPress(scenePoint());
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        // The exchange clears the mark, so each press outside serves one release.
        if (std::exchange(m_pressedOutside, false) && !covers(skin(), scenePoint()))
            cancel();
        break;
    default:
        break;
    }
    // The event always travels on to what it hit.
    return false;
}
