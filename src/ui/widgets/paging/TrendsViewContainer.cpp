/*
 * Takes pages out of the row and puts them back by keeping a set of those left out, then refreshes
 * the row and moves the selection to match.
 */
#include "ui/widgets/paging/TrendsViewContainer.h"

#include <algorithm>

void TrendsViewContainer::showElement(BaseDataView *page)
{
    const int listIndex = int(dataProvider().indexOf(page));
    // Unknown pages and pages already in the row change nothing, so repeated calls do no harm.
    if (listIndex >= 0 && m_takenOut.contains(page)) {
        setIncludedInRow(page, true);
        if (listIndex != selectedIndex())
            changePage(listIndex, selectedIndex());
    }
    showSelectedPage();
}

void TrendsViewContainer::hideElement(BaseDataView *page)
{
    const int listIndex = int(dataProvider().indexOf(page));
    if (listIndex >= 0 && !m_takenOut.contains(page)) {
        setIncludedInRow(page, false);
        if (page->isShown())
            page->hide();
        const int left = std::max(listIndex, 1);
        // Taking out page 2 with three left moves from 2 to 1. For page 0, `left` is 1 and the
        // target 0, so the index never goes negative.
        if (pageCount() > 0)
            changePage(left, std::min(left, pageCount()) - 1);
    }
    showSelectedPage();
}

void TrendsViewContainer::setIncludedInRow(const BaseDataView *page, bool included)
{
    if (included)
        m_takenOut.remove(page);
    else
        m_takenOut.insert(page);
    refreshPages();
}

void TrendsViewContainer::showSelectedPage()
{
    if (BaseDataView *page = getSubView(selectedIndex()); page && !page->isShown())
        page->show();
}
