/*
 * Turns a row of data views page by page and keeps the selection, the scroll offset and the built
 * views in step. A programmed turn goes through `changePage`, which selects the target and lets
 * the scroller glide; the scroller's `animationEnd` leads to `onSnapEnd`, and from there
 * `loadSubView` schedules `exchangePages`. A swipe takes another way in: `onScrolled` moves the
 * selection while the drag lasts, and `onSwipeEnd` joins the same path at `loadSubView`.
 * `m_selectedIndex` and `m_previousIndex` are read when the exchange runs, not when it is
 * scheduled, so whatever changes the selection must leave both right.
 */
#include "ui/components/paging/PaginationViewsContainer.h"

#include "base/consts/AppConsts.h"
#include "base/reflections/Ecma.h"
#include "base/util/MeasureUtil.h"
#include "ui/popup/PopupUtils.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>
#include <utility>

PaginationViewsContainer::PaginationViewsContainer(QObject *parent)
    : QObject(parent)
{
}

void PaginationViewsContainer::init()
{
    returnToStart();
    invalidateData();
}

QList<BaseDataView *> PaginationViewsContainer::dataProvider() const
{
    return {m_dataProvider.cbegin(), m_dataProvider.cend()};
}

void PaginationViewsContainer::setDataProvider(const QList<BaseDataView *> &pages)
{
    m_dataProvider = {pages.cbegin(), pages.cend()};
    invalidateData();
}

void PaginationViewsContainer::invalidateData()
{
    // The old connections go first: a page that stays in the new list would otherwise keep its
    // former `goToView` connection and turn the row twice per request.
    m_pageConnections.reset();
    m_createdSubViews.clear();
    invalidateViews();
    refreshPages();
}

void PaginationViewsContainer::setSelectedIndex(int index)
{
    const int oldIndex = std::exchange(m_selectedIndex, index);
    if (oldIndex == index)
        return;
    validateButtonsStates();
    emit selectedIndexChanged(oldIndex, index);
}

void PaginationViewsContainer::changePage(int fromIndex, int toIndex, bool animate)
{
    // Selected before the check, so a refused turn changes the selection twice: with three pages
    // and page 2 selected, `toIndex` 3 is selected, has no list index, and 2 is selected again.
    setSelectedIndex(toIndex);
    if (listIndexOf(toIndex) < 0) {
        setSelectedIndex(fromIndex);
        // `turnBy` has disabled the buttons, and a refused turn brings no `onSnapEnd` to enable
        // them.
        setButtonsEnabled(true);
        return;
    }
    // Set before scrolling, because a scroll without animation reports its end within the call,
    // and `loadDataForSubView` may then read it.
    m_previousIndex = fromIndex;
    if (m_scroller)
        m_scroller->scrollToPosition({toIndex * pageWidth(), 0}, animate);
    else
        onSnapEnd();
}

int PaginationViewsContainer::pageCount() const
{
    int count = 0;
    for (int listIndex = 0; listIndex < listCount(); ++listIndex)
        count += isInRow(listIndex) ? 1 : 0;
    return count;
}

void PaginationViewsContainer::setShowControls(bool show)
{
    m_showControls = show;
    validateButtonsStates();
}

bool PaginationViewsContainer::previousButtonVisible() const
{
    return m_showControls && !AppConsts::IS_MOBILE() && m_selectedIndex > 0;
}

bool PaginationViewsContainer::nextButtonVisible() const
{
    return dotsVisible() && !AppConsts::IS_MOBILE() && m_selectedIndex < pageCount() - 1;
}

void PaginationViewsContainer::onDotClick(int index)
{
    if (isIndexValid(index))
        changePage(m_selectedIndex, index, false);
}

void PaginationViewsContainer::hide()
{
    // The copy keeps the loop valid should a page's `hide` lead to the list being rebuilt.
    const auto views = m_createdSubViews;
    for (BaseDataView *view : views) {
        if (view)
            view->hide();
    }
}

void PaginationViewsContainer::dispose()
{
    for (BaseDataView *view : std::as_const(m_createdSubViews)) {
        if (view)
            view->dispose();
    }
    returnToStart();
}

void PaginationViewsContainer::invalidateCache()
{
    if (BaseDataView *view = getSelectedView())
        view->invalidateCachedImage();
}

void PaginationViewsContainer::rasterize(bool force)
{
    if (BaseDataView *view = getSelectedView())
        view->rasterize(force);
}

void PaginationViewsContainer::derasterize()
{
    if (BaseDataView *view = getSelectedView())
        view->derasterize();
}

void PaginationViewsContainer::holdRetakes(bool hold)
{
    for (BaseDataView *view : std::as_const(m_createdSubViews)) {
        if (view)
            view->holdRetakes(hold);
    }
}

QList<HelpDataVO> PaginationViewsContainer::getHelpItems()
{
    BaseDataView *view = getSubView(m_selectedIndex);
    return view ? view->getHelpItems() : QList<HelpDataVO>();
}

void PaginationViewsContainer::setScroller(ScrollerMotion *scroller)
{
    if (std::exchange(m_scroller, scroller) == scroller)
        return;
    QObject *context = m_scrollerConnections.renew();
    // The old scroller's signals no longer arrive, so a swipe or turn that was under way on it
    // would leave this flag and the disabled buttons stuck.
    m_followsSwipe = false;
    setButtonsEnabled(true);
    watchKeys(viewport() ? viewport()->window() : nullptr);
    if (viewport()) {
        connect(scroller, &ScrollerMotion::positionChanged, context, [this] { onScrolled(); });
        connect(scroller, &ScrollerMotion::animationEnd, context, [this] { onSnapEnd(); });
        connect(scroller, &ScrollerMotion::touchInteractionStart, context, [this] { onTouchInteractionStart(); });
        connect(scroller, &ScrollerMotion::touchInteractionEnd, context, [this] { onSwipeEnd(); });
        // Page offsets are multiples of the width: on page 2, a change from 800 to 600 moves the
        // offset from 1600 to 1200.
        connect(viewport(), &QQuickItem::widthChanged, context, [this] { jumpToSelectedPage(); });
        connect(viewport(), &QQuickItem::windowChanged, context, [this](QQuickWindow *window) { watchKeys(window); });
        jumpToSelectedPage();
    }
    emit scrollerChanged();
}

void PaginationViewsContainer::refreshPages()
{
    QList<PageRowModel::Page> row;
    for (int listIndex = 0, position = 0; listIndex < listCount(); ++listIndex) {
        // With four pages and the second out of the row, the positions are 0, -1, 1, 2. Past the
        // end of `m_createdSubViews`, `value` yields a null view.
        row.append(
            {m_createdSubViews.value(listIndex).data(), isInRow(listIndex) ? position++ : -1, pageOpacity(listIndex)});
    }
    m_row.assign(row);
    validateButtonsStates();
}

void PaginationViewsContainer::invalidateViews()
{
    for (int listIndex = 0; listIndex < listCount(); ++listIndex)
        createSubView(listIndex);
}

BaseDataView *PaginationViewsContainer::createSubView(int listIndex)
{
    BaseDataView *view = createViewByIndex(listIndex);
    if (!view)
        return nullptr;
    m_createdSubViews.resize(listCount());
    m_createdSubViews[listIndex] = view;
    connect(view, &BaseDataView::goToView, m_pageConnections.context(),
            [this](int fromIndex, int toIndex) { changePage(fromIndex, toIndex); });
    return view;
}

BaseDataView *PaginationViewsContainer::getSubView(int index)
{
    const int listIndex = listIndexOf(index);
    if (listIndex >= 0 && subViewNotCreatedYet(index)) {
        createSubView(listIndex);
        refreshPages();
    }
    return createdSubView(index);
}

bool PaginationViewsContainer::onKeyDown(int key)
{
    if (!isOnStage() || PopupUtils::hasVisiblePopups())
        return false;
    // In a text field the arrow keys move the cursor.
    const QQuickItem *focus = m_window->activeFocusItem();
    if (focus && focus->isVisible() && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        return false;

    if (key == Qt::Key_Left && m_selectedIndex > 0)
        onPreviousButtonClick();
    else if (key == Qt::Key_Right && m_selectedIndex < pageCount() - 1)
        onNextButtonClick();
    return false;
}

bool PaginationViewsContainer::isOnStage() const
{
    return m_window && viewport() && viewport()->isVisible()
           && qRound(viewport()->mapToScene({pageWidth(), 0}).x()) <= m_window->width();
}

void PaginationViewsContainer::onTouchInteractionStart()
{
    m_followsSwipe = true;
    // The selection follows the drag, so the page rasterized here is remembered; `onSwipeEnd` must
    // derasterize this one, not the page reached.
    m_swipedView = getSelectedView();
    rasterize();
}

void PaginationViewsContainer::onTouchInteractionEnd()
{
    setSelectedIndex(getCurrentSubViewIndex());
    loadSubView();
}

int PaginationViewsContainer::getCurrentSubViewIndex() const
{
    const int nearest = Ecma::toInt32(Ecma::round(scrollPosition() / pageWidth()));
    // At width 800, offset 1250 gives 1.56 and so page 2. An empty row makes the upper bound -1,
    // which `std::clamp` does not allow; the outer `max` turns it into 0.
    return std::max(0, std::min(nearest, pageCount() - 1));
}

qreal PaginationViewsContainer::pageWidth() const
{
    return viewport() ? viewport()->width() : 0;
}

void PaginationViewsContainer::jumpToSelectedPage()
{
    if (m_scroller)
        m_scroller->jumpTo({std::max(0, m_selectedIndex) * pageWidth(), 0});
}

void PaginationViewsContainer::loadSubView()
{
    loadDataForSubView();
    MeasureUtil::callAfterFourFrames(m_pendingExchanges.context(), [this] { exchangePages(); });
}

void PaginationViewsContainer::exchangePages()
{
    if (m_selectedIndex == m_previousIndex)
        return;
    const QPointer reached = getSubView(m_selectedIndex);
    // After `returnToStart` the previous index is -1, for which `getSubView` gives null: the
    // reached page is shown and nothing is hidden.
    if (BaseDataView *left = getSubView(m_previousIndex))
        left->hide();
    if (reached)
        reached->show();
}

bool PaginationViewsContainer::eventFilter(QObject * /*watched*/, QEvent *event)
{
    return event->type() == QEvent::KeyPress && onKeyDown(static_cast<QKeyEvent *>(event)->key());
}

int PaginationViewsContainer::listIndexOf(int index) const
{
    for (int listIndex = 0, position = 0; listIndex < listCount(); ++listIndex) {
        // `position` advances just for pages in the row: with the second of three pages out, index
        // 1 gives list index 2.
        if (isInRow(listIndex) && position++ == index)
            return listIndex;
    }
    return -1;
}

void PaginationViewsContainer::returnToStart()
{
    // The jump comes first: it can end a running glide, whose `animationEnd` schedules an exchange
    // through `onSnapEnd`. The reset below then drops that exchange too.
    if (m_scroller)
        m_scroller->jumpTo({0, 0});
    m_pendingExchanges.reset();
    setSelectedIndex(0);
    m_previousIndex = -1;
}

void PaginationViewsContainer::turnBy(int pages)
{
    // A key can still be pressed while the last turn runs.
    if (!m_buttonsEnabled)
        return;
    // Disabled before the turn, since a turn without a scroller, or one with nowhere to move,
    // settles inside `changePage` and enables the buttons there.
    setButtonsEnabled(false);
    changePage(m_selectedIndex, m_selectedIndex + pages);
}

void PaginationViewsContainer::setButtonsEnabled(bool enabled)
{
    if (std::exchange(m_buttonsEnabled, enabled) != enabled)
        emit controlsChanged();
}

void PaginationViewsContainer::onScrolled()
{
    // Just a swipe is followed. A glide from page 0 to 2 passes page 1, which must not become
    // selected on the way.
    if (m_followsSwipe && getCurrentSubViewIndex() != m_selectedIndex) {
        m_previousIndex = m_selectedIndex;
        setSelectedIndex(getCurrentSubViewIndex());
    }
    emit scrolled();
}

void PaginationViewsContainer::onSnapEnd()
{
    loadSubView();
    setButtonsEnabled(true);
}

void PaginationViewsContainer::onSwipeEnd()
{
    m_followsSwipe = false;
    if (m_swipedView)
        m_swipedView->derasterize();
    onTouchInteractionEnd();
}

void PaginationViewsContainer::watchKeys(QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}
