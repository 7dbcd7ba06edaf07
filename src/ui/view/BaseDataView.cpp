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
        });
        connect(data, &ViewVO::failed, context, [this] {
            hideActivityIndicator();
            emit loadFailedChanged();
        });
    }
    emit loadFailedChanged();
    // A page can be built after its load has already failed.
    m_loadAbandoned = UIController::instance()->isReportingFailure();
    invalidateData();
    onViewDataChange();
}

void BaseDataView::show()
{
    m_shown = true;
    onViewDataChange();
    derasterize();
    m_shownBefore = true;
}

void BaseDataView::hide()
{
    m_shown = false;
    onViewDataChange();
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

void BaseDataView::onViewDataChange()
{
    if (!m_shown) {
        hideActivityIndicator();
        return;
    }
    if (!m_dataInvalid || ((m_loadAbandoned || (data() && data()->hasFailed())) && !isComplete()))
        return;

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
    MeasureUtil::callAfterFourFrames(m_commit.context(), [this] { hideActivityIndicator(); });
}

void BaseDataView::onViewDataClear()
{
    m_commit.reset();
    m_loadAbandoned = UIController::instance()->isReportingFailure();
    invalidateData();
    derasterize();
    clearView();
    MeasureUtil::callAfterFourFrames(this, [this] { onViewDataChange(); });
}

void BaseDataView::onLoadsAbandoned()
{
    m_loadAbandoned = true;
    m_holdsSpinner = false;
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
