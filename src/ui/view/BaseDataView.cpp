#include "ui/view/BaseDataView.h"

#include "base/util/MeasureUtil.h"
#include "ui/navigation/UIController.h"
#include "ui/navigation/UIUtil.h"
#include "ui/theme/ColorStyleModel.h"

#include <QQuickWindow>

BaseDataView::BaseDataView(QObject *parent)
    : CachedView(parent)
{
    connect(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged, this, &BaseDataView::onColorStyleChanged);
    connect(UIController::instance(), &UIController::loadsAbandoned, this, &BaseDataView::onLoadsAbandoned);
}

BaseDataView::~BaseDataView()
{
    if (auto *controller = AppScope::existing<UIController>(); controller && m_holdsSpinner)
        controller->hideIdleApplicationSpinner();
}

void BaseDataView::setData(ViewVO *data)
{
    if (data == this->data())
        return;
    CachedView::setData(data);
    const QObject *context = m_recordConnections.renew();
    if (data) {
        connect(data, &ViewVO::change, context, [this] { onViewDataChange(); });
        connect(data, &ViewVO::clear, context, [this] {
            onViewDataClear();
            emit loadFailedChanged();
            updateDataState();
        });
        connect(data, &ViewVO::failed, context, [this] {
            hideActivityIndicator();
            emit loadFailedChanged();
            updateDataState();
        });
    }
    emit loadFailedChanged();
    // A page can be built after its load has already failed.
    m_loadAbandoned = UIController::instance()->isReportingFailure();
    invalidateData();
    setHoldsData(false);
    onViewDataChange();
}

void BaseDataView::show()
{
    m_shown = true;
    onViewDataChange();
    derasterize();
    m_shownBefore = true;
    updateDataState();
}

void BaseDataView::hide()
{
    m_shown = false;
    onViewDataChange();
    updateDataState();
    if (!m_shownBefore)
        return;
    // The keyboard goes with the view's own fields only: a panel that leaves while the user types in the screen
    // behind it leaves the field being typed in.
    if (const QQuickItem *own = skin();
        own && own->window() && UIUtil::containsTarget(own->window()->activeFocusItem(), own))
        UIUtil::clearFocus();
    if (resetViewData())
        derasterize();
}

/// A view that begins to stand by before its record is complete fills itself from what the record holds, as a reset
/// of the record would have it, so that a skin made ahead is laid out as the view first shows, a calendar with its
/// month's days, rather than building that when the record is reset as a training is opened.
void BaseDataView::setStandingBy(bool standingBy)
{
    const bool begins = standingBy && !isStandingBy();
    CachedView::setStandingBy(standingBy);
    if (begins && !isComplete())
        clearView();
    onViewDataChange();
}

void BaseDataView::onViewDataChange()
{
    if (!m_shown)
        hideActivityIndicator();
    if (!(m_shown || isStandingBy()) || !m_dataInvalid || !mayComplete())
        return;

    if (m_shown)
        showActivityIndicator();
    if (isComplete()) {
        m_dataInvalid = false;
        emit viewDataLoaded();
        MeasureUtil::callAfterFourFrames(m_commit.renew(), [this] { commit(); });
    }
}

void BaseDataView::commit()
{
    commitData();
    setHoldsData(true);
    MeasureUtil::callAfterFourFrames(m_commit.context(), [this] { hideActivityIndicator(); });
    // A snapshot taken while the view waited, as one under a finger is, shows its data too.
    constexpr int SNAPSHOT_DELAY = 10;
    MeasureUtil::callAfterNFrames(SNAPSHOT_DELAY, m_commit.context(), [this] { invalidateCachedImage(); });
}

void BaseDataView::onViewDataClear()
{
    m_commit.reset();
    m_loadAbandoned = UIController::instance()->isReportingFailure();
    invalidateData();
    setHoldsData(false);
    derasterize();
    clearView();
    MeasureUtil::callAfterFourFrames(this, [this] { onViewDataChange(); });
}

void BaseDataView::onLoadsAbandoned()
{
    m_loadAbandoned = true;
    m_holdsSpinner = false;
    updateDataState();
}

void BaseDataView::setHoldsData(bool holds)
{
    m_holdsData = holds;
    updateDataState();
}

void BaseDataView::updateDataState()
{
    const std::tuple state{holdsData(), waits(), waitsUnseen()};
    if (std::exchange(m_dataState, state) != state)
        emit dataStateChanged();
}

void BaseDataView::showActivityIndicator()
{
    m_holdsSpinner = true;
    UIController::instance()->showApplicationSpinner();
}

void BaseDataView::hideActivityIndicator()
{
    m_holdsSpinner = false;
    UIController::instance()->hideApplicationSpinner();
}

bool BaseDataView::hasLoadFailed() const
{
    return data() && data()->hasFailed();
}
