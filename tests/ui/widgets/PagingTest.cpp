/*
 * Tests two containers of pages without loading any skin, by calling them and advancing the test's
 * clock. The lazy one gets a descriptor for each page with a factory, a record that tells whether
 * its data is loaded, and a callback that asks for it; the fixture notes the pages built and the
 * loads asked for. The other gets finished pages and must keep its selection right as pages join
 * and leave the row.
 */
#include "support/ScopedTest.h"
#include "ui/navigation/UIController.h"
#include "ui/widgets/paging/LazyPaginationContainer.h"
#include "ui/widgets/paging/TrendsViewContainer.h"

#include <array>

namespace {

class LazyPaginationTest : public ScopedTest
{
protected:
    LazyPaginationTest()
    {
        // The factory notes its page in a QPointer, which is null until the page is built and
        // again once it is deleted.
        QList<LazyBaseViewVO> descriptors;
        for (size_t i = 0; i < pages.size(); ++i)
            descriptors.append(
                {[this, i] { return pages.at(i) = new BaseDataView; }, &records.at(i), [this] { ++loads; }});
        container.setDescriptors(descriptors);
        container.init();
        // The first page counts as loaded from the start, so showing it asks for nothing and the
        // load counts below belong to later pages.
        records[0].setAllDataLoaded(true);
    }

    void settle() { clock().advanceFrames(20); }
    static bool isBlocked() { return UIController::instance()->isInputBlocked(); }

    std::array<ViewVO, 3> records;
    std::array<QPointer<BaseDataView>, 3> pages;
    int loads = 0;
    // Declared last and so destroyed first, while the records and the counter its descriptors
    // point to still exist.
    LazyPaginationContainer container;
};

} // namespace

TEST_F(LazyPaginationTest, BuildsAndLoadsAPageOnItsFirstVisitOnly)
{
    container.show();
    settle();
    EXPECT_FALSE(pages[1]);

    container.changePage(0, 1);
    EXPECT_TRUE(isBlocked());
    EXPECT_EQ(loads, 1);
    settle();
    EXPECT_TRUE(isBlocked()) << "the page still waits for its data";
    EXPECT_FALSE(pages[0]->isShown());
    // Two things hold the input: the change of page and the missing data. This ends the second,
    // and on the next visit neither a load nor a spinner is needed.
    records[1].setAllDataLoaded(true);
    settle();
    EXPECT_FALSE(isBlocked());

    container.changePage(1, 0);
    settle();
    container.changePage(0, 1);
    EXPECT_FALSE(isBlocked());
    settle();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(pages[1]->isShown());
}

TEST_F(LazyPaginationTest, InvalidatingReturnsToTheFirstPageAndLeavesNoSpinner)
{
    records[2].setAllDataLoaded(true);
    container.changePage(2, 2);
    settle();
    ASSERT_TRUE(pages[2] && pages[2]->isShown());

    container.invalidateView();
    container.show();
    settle();
    EXPECT_TRUE(pages[0]->isShown());
    EXPECT_TRUE(records[0].allDataLoaded());
    EXPECT_FALSE(records[2].allDataLoaded());
    EXPECT_FALSE(isBlocked());

    // With no pages at all there is nothing to wait for, so showing the container must not block
    // the input.
    container.setDescriptors({});
    container.invalidateView();
    container.show();
    EXPECT_FALSE(isBlocked());
}

using TrendsViewContainerTest = ScopedTest;

TEST_F(TrendsViewContainerTest, CountsAndShowsOnlyThePagesInTheRow)
{
    // The pages stand before the container, so they outlive it.
    std::array<BaseDataView, 3> pages;
    TrendsViewContainer container;
    container.init();
    container.setDataProvider({&pages[0], &pages[1], &pages[2]});
    container.setIncludedInRow(&pages[1], false);

    // This page was already out of the row, so the count stays at two and the first page stays in
    // view.
    container.hideElement(&pages[1]);
    EXPECT_EQ(container.pageCount(), 2);
    EXPECT_TRUE(pages[0].isShown()) << "though nothing changed";

    container.hideElement(&pages[0]);
    clock().advanceFrames(5);
    EXPECT_FALSE(container.dotsVisible());
    EXPECT_FALSE(pages[0].isShown());
    EXPECT_TRUE(pages[2].isShown());

    container.showElement(&pages[0]);
    container.showElement(&pages[1]);
    // The selected page leaves from the end of a row of three, so the selection falls back to the
    // last one left, at index 1.
    container.hideElement(&pages[2]);
    clock().advanceFrames(5);
    EXPECT_EQ(container.selectedIndex(), 1);
    EXPECT_TRUE(pages[1].isShown());
}
