/*
 * Tests when a data view commits its record and how long it keeps up the spinner that blocks
 * input. The tests step the clock by frames and read two things: the commits counted by
 * CountingView and the block reported by spinning(). A shown view commits DELAY frames after its
 * record is complete and lets the spinner go DELAY frames later, while a reset of the record
 * commits at once. A hidden view holds back its commit unless it is standing by.
 */
#include "support/ScopedTest.h"

#include "ui/navigation/UIController.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupFactory.h"
#include "ui/view/BaseDataView.h"

namespace {

struct CountingView : BaseDataView
{
    void commitData() override { ++commits; }

    int commits = 0;
};

bool spinning()
{
    // Asks the controller and not the view, so it can also tell whether a destroyed view has given
    // its spinner back.
    return UIController::instance()->isInputBlocked();
}

} // namespace

class BaseDataViewTest : public ScopedTest
{
protected:
    /// A delay of four frames ends at the fifth.
    static constexpr int DELAY = 5;

    // Declared before the view so that it is destroyed after it, since the view is given its
    // address.
    ViewVO record;
    std::unique_ptr<CountingView> view = std::make_unique<CountingView>();
};

TEST_F(BaseDataViewTest, FillsItselfOnceAfterItsRecordIsCompleteAndThenHidesTheSpinner)
{
    view->setData(&record);
    view->show();
    EXPECT_TRUE(spinning());

    record.setAllDataLoaded(true);
    clock().advanceFrames(DELAY - 1);
    EXPECT_EQ(view->commits, 0);
    // This is frame 9. The commit came at frame 5 and the spinner has until frame 10, so it is
    // still up here and goes with the next frame.
    clock().advanceFrames(DELAY);
    EXPECT_TRUE(view->commits == 1 && spinning());
    clock().advanceFrames(1);
    EXPECT_FALSE(spinning());

    // Neither a second showing nor a repeated report that the data is complete may bring a second
    // commit.
    view->hide();
    view->show();
    record.setAllDataLoaded(true);
    clock().advanceFrames(2 * DELAY);
    EXPECT_TRUE(view->commits == 1 && !spinning());
}

TEST_F(BaseDataViewTest, WaitsToBeShownAndEmptiesItselfAtOnceOnAReset)
{
    record.setAllDataLoaded(true);
    view->setData(&record);
    clock().advanceFrames(2 * DELAY);
    EXPECT_EQ(view->commits, 0);
    view->show();
    clock().advanceFrames(2 * DELAY);

    record.reset();
    // The reset's commit comes within the call, but the spinner for the new wait comes up only
    // after a delay.
    EXPECT_TRUE(view->commits == 2 && !spinning());
    clock().advanceFrames(DELAY);
    EXPECT_TRUE(spinning());

    ViewVO other;
    view->setData(&other);
    record.reset();
    EXPECT_EQ(view->commits, 2) << "the old record is no longer heard";
    // The view goes while its spinner is up and must take it down, or input would stay blocked. It
    // also has to go before the local record that it now points to.
    view.reset();
    EXPECT_FALSE(spinning());
}

TEST_F(BaseDataViewTest, BuiltAfterItsLoadHasFailedItRaisesNoSpinnerButTakesLateData)
{
    // The loads are given up before the view gets its record, so showing it must not block input;
    // data that arrives later is still committed.
    UIController::instance()->abandonLoads(PopupFactory::instance()->showPopup(PopupTypes::MESSAGE_POPUP));
    view->setData(&record);
    view->show();
    EXPECT_FALSE(spinning());

    record.setAllDataLoaded(true);
    clock().advanceFrames(2 * DELAY);
    EXPECT_TRUE(view->commits == 1 && !spinning());
}

TEST_F(BaseDataViewTest, ARecordEmptiedForANewerLoadBeforeItsCommitWaitsForThatLoad)
{
    view->setData(&record);
    view->show();
    record.setAllDataLoaded(true);
    // Three frames in, the first load's commit is still two frames away when the reset overtakes
    // it.
    clock().advanceFrames(DELAY - 2);
    record.reset();
    ASSERT_EQ(view->commits, 1) << "emptied at once";

    // Ten frames run well past the frame at which the first load's commit was due.
    clock().advanceFrames(2 * DELAY);
    EXPECT_EQ(view->commits, 1) << "the overtaken load's commit is dropped";
    EXPECT_TRUE(spinning()) << "the newer load is still on its way";
    record.setAllDataLoaded(true);
    clock().advanceFrames(DELAY);
    EXPECT_EQ(view->commits, 2);
    clock().advanceFrames(DELAY);
    EXPECT_FALSE(spinning());
}

TEST_F(BaseDataViewTest, StandingByItFillsItselfWhileHiddenWithoutASpinnerAndHoldsNoDataUntilItHasFilledItself)
{
    view->setData(&record);
    view->setStandingBy(true);
    EXPECT_TRUE(view->commits == 1 && !view->holdsData() && view->waitsUnseen())
        << "it is filled from the empty record, as a reset fills it, and still holds no data";
    // Saying it again must have no effect: the count reaches 2 below through the load alone.
    view->setStandingBy(true);
    record.setAllDataLoaded(true);
    clock().advanceFrames(DELAY - 1);
    EXPECT_TRUE(view->commits == 1 && !view->holdsData()) << "the commit is still to come";
    clock().advanceFrames(DELAY);
    EXPECT_TRUE(view->commits == 2 && view->holdsData() && !view->waitsUnseen());
    EXPECT_FALSE(spinning());

    view->show();
    clock().advanceFrames(2 * DELAY);
    EXPECT_TRUE(view->commits == 2 && !spinning()) << "shown, it has nothing more to do";
    view->hide();

    record.reset();
    EXPECT_FALSE(view->holdsData()) << "what it holds is the emptied record's";
    record.setFailed();
    EXPECT_TRUE(!view->holdsData() && !view->waitsUnseen()) << "nothing is on its way";
}

TEST_F(BaseDataViewTest, WaitsWhileItsRecordMayStillCompleteWhetherItIsShownOrNot)
{
    view->setData(&record);
    for (const bool shown : {false, true}) {
        shown ? view->show() : view->hide();
        EXPECT_TRUE(view->waits()) << shown;
        // The record decides waits(), so it is true in both passes; waitsUnseen() also needs the
        // view to be hidden.
        EXPECT_EQ(view->waitsUnseen(), !shown);
    }
    record.setFailed();
    EXPECT_FALSE(view->waits()) << "nothing is on its way";
    EXPECT_TRUE(view->hasLoadFailed());

    record.reset();
    EXPECT_TRUE(view->waits()) << "a new load is";
    record.setAllDataLoaded(true);
    // The data counts as held from the commit at frame 5, without waiting for the spinner's own
    // delay.
    clock().advanceFrames(DELAY);
    EXPECT_TRUE(view->holdsData() && !view->waits());
}
