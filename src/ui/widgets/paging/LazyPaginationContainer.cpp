/*
 * Builds expensive pages from descriptors on demand and asks for their data when they are reached.
 * `loadSubView` raises the spinner for a page not yet built, and `exchangePages` lowers it, hides
 * the other pages and shows the one reached. `m_builtPages` tracks what exists, so that hiding and
 * destroying never build a page.
 */
#include "ui/widgets/paging/LazyPaginationContainer.h"

#include "session/model/MainModel.h"
#include "ui/navigation/UIController.h"

#include <utility>

LazyPaginationContainer::LazyPaginationContainer(QObject *parent)
    : PaginationViewsContainer(parent)
{
}

LazyPaginationContainer::~LazyPaginationContainer()
{
    releaseSpinner();
}

void LazyPaginationContainer::setDescriptors(QList<LazyBaseViewVO> descriptors)
{
    m_descriptors = std::move(descriptors);
    invalidateData();
}

void LazyPaginationContainer::init()
{
    setSelectedIndex(-1);
    PaginationViewsContainer::init();
}

void LazyPaginationContainer::invalidateView()
{
    // Makes the next `show` go through `loadSubView`, even if a page is already selected.
    m_isViewInvalid = true;
    releaseSpinner();

    // A page that stayed shown would wait under the spinner for data that nobody asks for.
    const BaseDataView *firstPage = subViewNotCreatedYet(0) ? nullptr : getSubView(0);
    for (BaseDataView *page : std::as_const(m_builtPages)) {
        if (page != firstPage && page->isShown())
            page->hide();
    }
    // The first record is left alone, because its owner loads it and this container would not ask
    // for it again.
    for (const LazyBaseViewVO &descriptor : m_descriptors.mid(1)) {
        if (descriptor.viewVO)
            descriptor.viewVO->reset();
    }
    returnToStart();
}

void LazyPaginationContainer::standByFirstPage()
{
    if (BaseDataView *first = getSubView(0))
        first->setStandingBy(true);
}

void LazyPaginationContainer::show()
{
    // The flag is tested first so that it is cleared on each call, whether or not a page is
    // selected.
    if (std::exchange(m_isViewInvalid, false) || !getSelectedView())
        loadSubView();
    else
        getSelectedView()->show();
}

void LazyPaginationContainer::invalidateViews()
{
    releaseSpinner();
    // The list is emptied before the pages are touched, so anything that `hide` sets off no longer
    // finds them in it.
    for (BaseDataView *page : std::exchange(m_builtPages, {})) {
        if (page->isShown())
            page->hide();
        // Deletion waits for the event loop, so a page whose own code led here is not destroyed
        // beneath it.
        page->deleteLater();
    }
}

BaseDataView *LazyPaginationContainer::createViewByIndex(int listIndex)
{
    BaseDataView *page = m_descriptors.at(listIndex).viewClass();
    page->setParent(this);
    m_builtPages.append(page);
    return page;
}

BaseDataView *LazyPaginationContainer::createSubView(int listIndex)
{
    BaseDataView *page = PaginationViewsContainer::createSubView(listIndex);
    page->setData(m_descriptors.at(listIndex).viewVO);
    return page;
}

void LazyPaginationContainer::loadSubView()
{
    // The index is -1 after `init` has reset it, and there is nothing to load then.
    if (!hasSelectedPage())
        return;
    if (subViewNotCreatedYet(selectedIndex())) {
        m_holdsSpinner = true;
        UIController::instance()->showApplicationSpinner(MainModel::instance()->getLocalizedString("processing"));
    }
    PaginationViewsContainer::loadSubView();
}

void LazyPaginationContainer::loadDataForSubView()
{
    const LazyBaseViewVO descriptor = m_descriptors.value(selectedIndex());
    // Data already complete is not requested again when the user returns to a page.
    if (selectedIndex() > 0 && descriptor.viewDataMethod && descriptor.viewVO && !descriptor.viewVO->allDataLoaded())
        descriptor.viewDataMethod();
}

/// From here on the page keeps the spinner up itself, for as long as it waits for its data.
void LazyPaginationContainer::exchangePages()
{
    releaseSpinner();
    // Fetched before the loop because this may build the page and add it to `m_builtPages`.
    BaseDataView *reached = getSubView(selectedIndex());
    // Runs over a copy, so a change to the list during `hide` does not upset the loop.
    for (BaseDataView *page : QList(m_builtPages)) {
        if (page != reached && page->isShown())
            page->hide();
    }
    if (reached)
        reached->show();
}

void LazyPaginationContainer::releaseSpinner()
{
    auto *controller = AppScope::existing<UIController>();
    if (std::exchange(m_holdsSpinner, false) && controller)
        controller->hideApplicationSpinner();
}
