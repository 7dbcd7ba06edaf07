#pragma once

#include "base/util/CallScope.h"

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

class CachedView;
class MobileGridComponent;

/// How the trainings list works with the details panel: a row opens its training, and while the panel shows, the
/// list stands still under a dim layer that leaves only that row uncovered.
class DetailsPanelLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the trainings list")
    Q_PROPERTY(bool dimmed READ isDimmed NOTIFY peliceChanged)
    /// In the coordinates of the screen's skin; empty when there is no such row in view.
    Q_PROPERTY(QRectF selectedRow READ selectedRow NOTIFY peliceChanged)

public:
    DetailsPanelLink(CachedView *screen, MobileGridComponent *grid);

    /// The screen has come, and is being left.
    void initDetailsPanel();
    void removeDetailsPanel();

    /// Selects the row of the trainee whom the panel shows, if there is one, and scrolls to it.
    void selectPanelTrainee();

    bool isDimmed() const { return m_dimmed; }
    QRectF selectedRow() const { return m_selectedRendererBounds.value_or(QRectF()); }

    Q_INVOKABLE void tapSelectedRow();
    Q_INVOKABLE void tapDimLayer();

signals:
    void peliceChanged();

private:
    void onItemSelected();
    void prepareToShowDetailsPanel();
    void onPanelSimple();
    void onPanelClose();
    void updateRendererBounds();
    void invalidatePelice();

    CachedView *m_screen;
    MobileGridComponent *m_grid;
    CallScope m_whileActive;
    CallScope m_liveContent;
    std::optional<QRectF> m_selectedRendererBounds;
    bool m_dimmed = false;
};
