/*
 * Tests spinners placed over a target, both drawn in the scene by a SpinnerLayer and handed to a
 * native context. An indicator is given its target and caption, then show() puts it up and hide()
 * or its destruction takes it down. The results are read from the loaded scene or, for the native
 * kind, from the calls a mock receives. Indicators share the registry
 * ActivityIndicators::instance(), through which they can be hidden together or refused.
 */
#include "support/QuickTest.h"
#include "ui/components/activityIndicator/ActivityIndicatorExtension.h"
#include "ui/components/activityIndicator/ActivityIndicators.h"
#include "ui/components/activityIndicator/NativeUIActivityIndicatorView.h"
#include "ui/components/activityIndicator/UIActivityIndicator.h"
#include "ui/theme/Theme.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

class ActivityIndicatorTest : public QuickTest
{
protected:
    /// Returns a target whose centre is (200, 100).
    QQuickItem *loadTarget()
    {
        load(R"(Item {
                    Item { objectName: "target"; x: 100; y: 50; width: 200; height: 100 }
                    SpinnerLayer {}
                })");
        return find("target");
    }
};

class MockContext : public ActivityIndicatorContext
{
public:
    MOCK_METHOD(int, show, (QPoint, int, QRgb), (override));
    MOCK_METHOD(void, hide, (int), (override));
    MOCK_METHOD(void, hideAll, (), (override));
};

TEST_F(ActivityIndicatorTest, ItIsCentredOnItsTargetAndKeepsItsFirstCaption)
{
    useDensity(320);
    UIActivityIndicator indicator;
    indicator.setTarget(loadTarget());
    indicator.setLabel("Loading");
    indicator.show(1, UIActivityIndicator::SCHEME_COLOR, 50);
    indicator.setLabel("Saving");
    // A second show() while the spinner is up neither adds another one nor takes over the caption
    // set in between.
    indicator.show();

    EXPECT_EQ(findAll("spinner").size(), 1);
    // The 40 wide square has its centre at (250, 100): the target's centre at x 200, moved right
    // by the 50 given to show(). The caption then starts 10 below the square, at 80 + 40 + 10 =
    // 130.
    EXPECT_EQ(bounds("spinner"), QRectF(230, 80, 40, 40));
    EXPECT_EQ(property("spinner", "color"), Theme::accent());
    EXPECT_EQ(text("spinnerCaption"), "Loading");
    EXPECT_EQ(bounds("spinnerCaption").top(), 130);

    indicator.hide();
    flush();
    EXPECT_FALSE(isShown("spinner") || isShown("spinnerCaption"));
}

TEST_F(ActivityIndicatorTest, EachHasItsOwnIdAndGoesWithItsOwnerOrWithAllOthers)
{
    loadTarget();
    UIActivityIndicator first;
    UIActivityIndicator second;
    UIActivityIndicator kept;
    auto shortLived = std::make_unique<UIActivityIndicator>();
    for (UIActivityIndicator *indicator : {&first, &second, &kept, shortLived.get()})
        indicator->show();
    // Numbering has to start from 1 for this test, so ids must not carry over from indicators of
    // an earlier one.
    EXPECT_EQ(std::pair(first.id(), second.id()), std::pair(1, 2));

    shortLived.reset();
    EXPECT_EQ(findAll("spinner").size(), 3);
    ActivityIndicators::instance()->hideAll(&kept);
    EXPECT_EQ(findAll("spinner").size(), 1);
    EXPECT_TRUE(kept.isShown());
}

TEST_F(ActivityIndicatorTest, NoneStartsWhileSpinnersAreRefused)
{
    QObject overlay;
    bool covered = true;
    // The condition is captured by reference, so changing covered alters the answer for the next
    // show() without registering again.
    ActivityIndicators::instance()->setRefusal(&overlay, [&covered] { return covered; });
    UIActivityIndicator indicator;

    indicator.show();
    EXPECT_FALSE(indicator.isShown());
    covered = false;
    indicator.show();
    EXPECT_TRUE(indicator.isShown());
}

TEST_F(ActivityIndicatorTest, AHiddenSpinnerLeavesTheWindowIdle)
{
    QQuickItem *spinner = load("ActivityIndicator {}");
    const QSignalSpy drawn(window(), &QQuickWindow::frameSwapped);
    advance(100ms);
    EXPECT_GT(drawn.size(), 4);

    spinner->setProperty("running", false);
    advance(100ms);
    // Counting starts 100 ms after the stop, so frames still under way then are not charged to the
    // idle ten seconds.
    const qsizetype before = drawn.size();
    advance(10s);
    EXPECT_LE(drawn.size(), before + 2); // The fixture itself asks for one at each end.
}

TEST_F(ActivityIndicatorTest, TheNativeSpinnerGetsPointsAndAnOpaqueColour)
{
    useDevice({.os = OperatingSystem::Ios, .screenWidth = 2048, .screenHeight = 1536});
    auto context = std::make_unique<MockContext>();
    // Expectations are set before the mock moves into the scope, since this pointer is empty
    // afterwards. The 7 returned here is the id that hide() must pass back. The leading FF of the
    // colour is full alpha.
    EXPECT_CALL(*context, show(QPoint(200, 100), UIActivityIndicatorViewStyleWhiteLarge, 0xFF3DCADC))
        .WillOnce(testing::Return(7));
    EXPECT_CALL(*context, hide(7));
    AppScope::provide<ActivityIndicatorContext>(std::move(context));

    UIActivityIndicator indicator;
    indicator.setTarget(loadTarget());
    indicator.show(UIActivityIndicatorViewStyleGray);
    EXPECT_FALSE(isShown("spinner"));
    indicator.hide();
}

TEST_F(ActivityIndicatorTest, OldSystemsGetThePointUnrotated)
{
    using View = NativeUIActivityIndicatorView;
    // The coordinates swap in all three cases, and a landscape case also mirrors one of them: 1024
    // - 100 = 924 here, 768 - 200 = 568 in the next.
    EXPECT_EQ(View::unrotated({100, 200}, Qt::InvertedLandscapeOrientation), QPoint(200, 924));
    EXPECT_EQ(View::unrotated({100, 200}, Qt::LandscapeOrientation), QPoint(568, 100));
    EXPECT_EQ(View::unrotated({100, 200}, Qt::PrimaryOrientation), QPoint(200, 100));
}

} // namespace
