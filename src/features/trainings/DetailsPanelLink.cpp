/*
 * Links a grid of trainings to the shared details panel in both directions. A clicked row runs an
 * event that asks for the training's details; the panel's signals come back to measure the
 * selected row, dim the list and switch the screen between a cached image and live content.
 * `m_whileActive` bounds the connections to the time the screen is active, and `m_liveContent`
 * holds the delayed return to live content.
 */
#include "features/trainings/DetailsPanelLink.h"

#include "base/util/MeasureUtil.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/panel/TrainingDetailsPanel.h"
#include "session/business/Commands.h"
#include "ui/view/CachedView.h"
#include "ui/widgets/grid/MobileGridComponent.h"

#include <QTransform>

#include <algorithm>

using enum TrainingDetailsPanelState;

DetailsPanelLink::DetailsPanelLink(CachedView *screen, MobileGridComponent *grid)
    : QObject(screen)
    , m_screen(screen)
    , m_grid(grid)
{
}

void DetailsPanelLink::initDetailsPanel()
{
    TrainingDetailsPanel *panel = TrainingDetailsPanel::instance();
    // All connections hang on this one context, so resetting the scope in `removeDetailsPanel`
    // cuts them together.
    const QObject *context = m_whileActive.renew();
    connect(panel, &TrainingDetailsPanel::stateChange, context, [this] { prepareToShowDetailsPanel(); });
    connect(panel, &TrainingDetailsPanel::dragStart, context, [this] { prepareToShowDetailsPanel(); });
    connect(panel, &TrainingDetailsPanel::dragEnd, context, [this] { invalidatePelice(); });
    connect(panel, &TrainingDetailsPanel::simple, context, [this] { onPanelSimple(); });
    connect(panel, &TrainingDetailsPanel::close, context, [this] { onPanelClose(); });
    connect(m_grid, &MobileGridComponent::itemClick, context, [this] { onItemSelected(); });
    connect(m_grid, &MobileGridComponent::selectedRowTapped, context, [this] { tapSelectedRow(); });
    panel->updateStrings();
}

// The selection is cleared first, so that the bounds passed on are not those of the old row. Both
// scopes are reset before `dispose`, so no delayed call works on the screen afterwards.
void DetailsPanelLink::removeDetailsPanel()
{
    m_grid->setSelectedIndex(-1);
    updateRendererBounds();
    TrainingDetailsPanel::instance()->dismiss();
    m_whileActive.reset();
    m_liveContent.reset();
    invalidatePelice();
    m_screen->dispose();
}

void DetailsPanelLink::selectPanelTrainee()
{
    const TrainingModel *model = TrainingModel::instance();
    const QList<TrainingVO> &rows = model->trainingsDataProvider();
    // By the name that was asked for: the trainee's own record may still be on its way.
    const auto row = std::ranges::find(rows, model->currentUserName(), &TrainingVO::userName);
    // The iterator's distance from the start is the row's index. A trainee who is not in the list
    // leaves the selection alone.
    if (row != rows.end())
        m_grid->setSelectedItem(static_cast<int>(row - rows.begin()));
    // By then the grid has scrolled.
    MeasureUtil::callAfterFourFrames(m_whileActive.context(), [this] {
        updateRendererBounds();
        invalidatePelice();
        m_screen->invalidateCachedImage();
    });
}

void DetailsPanelLink::tapSelectedRow()
{
    TrainingDetailsPanel *panel = TrainingDetailsPanel::instance();
    // The first tap on the selected row brings the panel up in its simple state; a tap while it
    // shows extends it.
    panel->setState(panel->isShown() ? EXTENDED : SIMPLE);
}

void DetailsPanelLink::tapDimLayer()
{
    if (m_selectedRendererBounds)
        TrainingDetailsPanel::instance()->setState(HIDE);
}

void DetailsPanelLink::onItemSelected()
{
    // With no row selected the value is no record, and nothing is opened.
    if (const Value row = m_grid->selectedItem(); row.isRecord())
        Commands::runEvent(NavigationEvent::SHOW_USER_TRAINING_DETAILS, {row["userName"].toString(), SIMPLE});
}

void DetailsPanelLink::prepareToShowDetailsPanel()
{
    updateRendererBounds();
    invalidatePelice();
    // Cancels a `derasterize` still waiting from a close, which would otherwise undo the
    // `rasterize` below if the panel returns within four frames.
    m_liveContent.reset();
    m_screen->rasterize(true);
}

/// A panel that comes back without its data, because the load failed or never began, asks for it again.
void DetailsPanelLink::onPanelSimple()
{
    if (TrainingModel::instance()->extendedTrainingInfo()->hasFailed())
        onItemSelected();
}

void DetailsPanelLink::onPanelClose()
{
    invalidatePelice();
    MeasureUtil::callAfterFourFrames(m_liveContent.renew(), [this] { m_screen->derasterize(); });
}

// Keeps the bounds in skin coordinates for the dim layer and gives the panel a scaled copy: at
// scale 2, a row at (10, 40) of 300 by 50 becomes (20, 80) of 600 by 100. Emits nothing itself, so
// callers follow it with `invalidatePelice`.
void DetailsPanelLink::updateRendererBounds()
{
    m_selectedRendererBounds = m_grid->rowBounds(m_grid->selectedIndex(), m_screen->skin());
    std::optional<QRectF> onScreen = m_selectedRendererBounds;
    if (onScreen)
        onScreen = QTransform::fromScale(m_screen->contentScale(), m_screen->contentScale()).mapRect(*onScreen);
    TrainingDetailsPanel::instance()->setRendererBounds(onScreen);
}

void DetailsPanelLink::invalidatePelice()
{
    m_dimmed = TrainingDetailsPanel::instance()->isShown();
    m_grid->enableInteraction(!m_dimmed);
    // Emitted even when `m_dimmed` is unchanged, because it also announces `selectedRow`.
    emit peliceChanged();
}
