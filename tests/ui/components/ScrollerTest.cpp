/*
 * Checks how a scroller moves and how its edges show that content continues. The work is split
 * between two objects read from the QML item: ScrollerMotion holds the position, snaps and touch
 * state, and ScrollerEdges holds the shadows and the arrows that fade. Most steps load the scene,
 * cause a movement by wheel, drag or scrollTo(), let simulated time pass and read the result.
 * Snaps and fades take time, so reading too early finds them half done.
 */
#include "support/QuickTest.h"
#include "ui/components/scroller/ScrollerEdges.h"
#include "ui/components/scroller/ScrollerMotion.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

/// A scroller 300 high over content 1000 high, with a button beside it.
class ScrollerTest : public QuickTest
{
protected:
    // The outer scroller can move by 1000 - 300 = 700 at most. The inner one is as high as its
    // content and three times narrower than it, so it moves sideways only.
    void loadScroller()
    {
        load(R"(Row {
            Scroller {
                objectName: "scroller"; width: 300; height: 300; styleName: "shadowContent"
                Item {
                    objectName: "content"; width: 300; height: 1000
                    TextInput { objectName: "field"; y: 250; width: 300; height: 40 }
                    Item { objectName: "element"; y: 600; width: 300; height: 100 }
                    Scroller {
                        objectName: "inner"; width: 300; height: 60; contentWidth: 900; contentHeight: 60
                    }
                }
            }
            Button { objectName: "button" }
        })");
    }

    ScrollerMotion *motion() const { return property("scroller", "motion").value<ScrollerMotion *>(); }
    ScrollerEdges *edges() const { return property("scroller", "edges").value<ScrollerEdges *>(); }
    qreal position() const { return motion()->position().y(); }
    qreal arrow(const char *edge) const { return edges()->property(edge).value<ScrollerEdge *>()->arrowOpacity(); }
};

TEST_F(ScrollerTest, AnEdgeIsShadowedWhereContentContinues)
{
    struct Case
    {
        QSizeF content;
        QPointF position;
        QString shadowed;
    };
    // Down the page half a pixel is enough for a shadow, but across it a remainder of 0.7 is
    // ignored on both sides: 0.7 scrolled gives no left shadow, and 300.9 - 100 - 200.2 = 0.7 left
    // over gives no right one. Content narrower than the view has no shadow even at position 30.
    const Case cases[] = {
        {{100, 100}, {0, 0}, ""},        {{100, 300}, {0, 0.5}, "top bottom"}, {{100, 300}, {0, 200}, "top"},
        {{300, 100}, {0.7, 0}, "right"}, {{300.9, 100}, {200.2, 0}, "left"},   {{80, 100}, {30, 0}, ""},
    };
    for (const Case &c : cases) {
        ScrollerEdges edges;
        edges.setViewSize({100, 100});
        edges.setContentSize(c.content);
        edges.setPosition(c.position);

        QStringList shadowed;
        for (const char *edge : {"top", "bottom", "left", "right"}) {
            if (edges.property(edge).value<ScrollerEdge *>()->continues())
                shadowed.append(edge);
        }
        EXPECT_EQ(shadowed.join(' '), c.shadowed);
    }
}

TEST_F(ScrollerTest, AnArrowFadesTwoSecondsAfterItWasLastShown)
{
    loadScroller();
    const QSignalSpy hidden(edges(), &ScrollerEdges::arrowHide);
    EXPECT_TRUE(isShown("bottomShadow") && isShown("bottomArrow"));
    EXPECT_FALSE(isShown("topShadow") || isShown("topArrow"));

    advance(1500ms);
    // Showing the arrow again restarts its two seconds, so at 1990 ms from here it is still full,
    // although 3490 ms have passed since loading. The top arrow stays at 0 because nothing lies
    // above.
    edges()->showBottomArrow();
    edges()->showTopArrow();
    advance(1990ms);
    EXPECT_EQ(arrow("bottom"), 0.7);
    EXPECT_EQ(arrow("top"), 0);

    // This is 250 ms into the fade. By 550 ms the arrow is gone, and its end is reported once.
    advance(260ms);
    EXPECT_NEAR(arrow("bottom"), 0.25, 0.03);
    advance(300ms);
    EXPECT_FALSE(isShown("bottomArrow"));
    EXPECT_EQ(hidden.size(), 1);

    // Scrolling away from the top brings the shadow there but not the arrow. A change of the
    // content's height does bring the arrow up.
    wheel("field", -1);
    EXPECT_TRUE(isShown("topShadow"));
    EXPECT_FALSE(isShown("topArrow"));
    find("content")->setHeight(1200);
    EXPECT_EQ(arrow("top"), 0.5);
}

TEST_F(ScrollerTest, AnArrowLiesOnAGroundOfItsOwnAndGoesOnceTheEndComesIntoSight)
{
    load(R"(Scroller {
        objectName: "scroller"; width: 300; height: 300; styleName: "shadowContent"; ground: "white"
        Rectangle { width: 300; height: 1000; color: "red" }
    })");
    const QSignalSpy hidden(edges(), &ScrollerEdges::arrowHide);
    const QPointF underArrow(150, 294);
    const QPointF besideArrow(20, 285);
    // Red content has far more red than green, while a white ground has equal amounts. Comparing
    // the channels instead of the exact colour still works where a shadow darkens the point.
    const auto contentShows = [this](QPointF point) {
        const QColor seen = colorAt("scroller", point);
        return seen.red() - seen.green() > 100;
    };
    ASSERT_EQ(arrow("bottom"), 0.7);
    EXPECT_TRUE(contentShows({20, 200}));
    EXPECT_FALSE(contentShows(underArrow));
    EXPECT_FALSE(contentShows(besideArrow)) << "the ground is as wide as the scroller";

    advance(1000ms);
    // A hundred steps reach the end, so the arrow has nothing left to point at. It is gone 1510 ms
    // after loading, before the two seconds would have started its fade.
    wheel("scroller", -100);
    advance(510ms);
    EXPECT_EQ(arrow("bottom"), 0) << "gone long before its two seconds are up";
    EXPECT_EQ(hidden.size(), 1);
    EXPECT_TRUE(contentShows(besideArrow)) << "the ground went with it";
}

TEST_F(ScrollerTest, ASnapSwallowsPressesUntilItEnds)
{
    loadScroller();
    const QSignalSpy ends(motion(), &ScrollerMotion::animationEnd);
    const QSignalSpy clicks(find("button"), SIGNAL(clicked()));

    motion()->scrollTo(find("element"));
    frames(3);
    // Lifting the drag lock in the middle of a snap does not let presses through: the tap that
    // follows is still swallowed.
    motion()->setDisableDrag(false);
    tap("button");
    EXPECT_EQ(clicks.size(), 0);
    EXPECT_EQ(ends.size(), 0);

    advance(300ms);
    // The element spans 600 to 700, so at 500 it lies in the middle of the 300 high view, with 100
    // above and below.
    EXPECT_EQ(position(), 500);
    EXPECT_EQ(ends.size(), 1);
    tap("button");
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(ScrollerTest, EverySnapEndsExactlyOnce)
{
    loadScroller();
    const QSignalSpy ends(motion(), &ScrollerMotion::animationEnd);

    // Without animation the end is reported before scrollTo() returns, as it is when the target is
    // already in place. An item outside the scroller is ignored and reports nothing.
    motion()->scrollTo(find("element"), false);
    EXPECT_EQ(ends.size(), 1) << "a jump";
    motion()->scrollTo(find("element"));
    EXPECT_EQ(ends.size(), 2) << "no distance";
    motion()->scrollTo(find("button"));
    EXPECT_EQ(ends.size(), 2) << "not its element";

    motion()->scrollTo(find("field"));
    frames(3);
    // Starting a second snap ends the first, so the two together add two reports. The drag lock
    // must be off once the last one is done.
    motion()->scrollTo(find("inner"));
    advance(1s);
    EXPECT_EQ(ends.size(), 4) << "one overtaken by another";
    EXPECT_EQ(position(), 0);
    EXPECT_FALSE(motion()->disableDrag());
}

TEST_F(ScrollerTest, TheWheelMovesTheInnermostScrollerThatCanByFixedSteps)
{
    loadScroller();
    wheel("inner", 1);
    EXPECT_EQ(position(), 0);
    // The inner scroller has no room to move up or down, so the step of 20 goes to the outer one.
    // A hundred steps would make 2000 more and stop at the limit of 700.
    wheel("inner", -1);
    EXPECT_EQ(position(), 20);
    wheel("field", -100);
    EXPECT_EQ(position(), 700);
}

TEST_F(ScrollerTest, AnInnerScrollersDragCountsAsTheOuterOnesInteraction)
{
    loadScroller();
    pressOn("inner");
    moveBy({-100, 0});
    // The outer scroller doesn't move here, but code that waits for the user to let go can rely on
    // its state alone.
    EXPECT_TRUE(motion()->isInTouchInteraction());
    release();
    advance(1s);
    EXPECT_FALSE(motion()->isInTouchInteraction());
    EXPECT_GT(property("inner", "contentX").toReal(), 50);
}

TEST_F(ScrollerTest, OnlyOnADesktopIsThereABarAndDoesATextFieldKeepItsDrag)
{
    for (const OperatingSystem os : {OperatingSystem::Web, OperatingSystem::Android}) {
        useDevice({.os = os});
        loadScroller();
        const bool desktop = os == OperatingSystem::Web;
        EXPECT_EQ(isShown("verticalScrollBar"), desktop);

        drag("field", {0, -120});
        // On the desktop a drag that starts in the text field stays with the field and the
        // position remains 0; on Android the same drag scrolls. The drag on the scroller itself
        // works on both.
        EXPECT_EQ(position() == 0, desktop);
        drag("scroller", {0, -120});
        EXPECT_GT(position(), 50);
    }
}

TEST_F(ScrollerTest, AListScrollsByTouchAndIsShadowedAlike)
{
    useTouch();
    QQuickItem *list = load(R"(ScrollerList {
        width: 300; height: 300; styleName: "shadowContent"; model: 100
        delegate: Item { width: 300; height: 40 }
    })");
    EXPECT_FALSE(isShown("topShadow"));

    drag(list, {0, -120});
    EXPECT_TRUE(isShown("topShadow"));
    // The list has moved, yet both rectangles are measured from its view: the shadow covers the
    // lowest 100 of 300, and the arrow is centred at (300 - 90) / 2 = 105.
    EXPECT_EQ(bounds("bottomShadow"), QRectF(0, 200, 300, 100));
    EXPECT_EQ(bounds("topArrow"), QRectF(105, 5, 90, 35));
}

} // namespace
