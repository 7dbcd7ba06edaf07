/*
 * Tests where a callout stands beside its owner and when it closes. The first test calls place()
 * alone, with a table of owners and wanted positions against one area, body size and arrow size.
 * The second opens a callout on a live page by tapping its button, then closes it by each of four
 * ways: a tap on the owner, a tap elsewhere, hiding all popups and hiding the owner.
 */
#include "support/QuickTest.h"
#include "ui/popup/PopupFactory.h"
#include "ui/widgets/callout/CalloutPlacement.h"

using namespace Callout;

TEST(CalloutPlacement, FlipsNudgesAndPointsAtTheOwner)
{
    // In the first row the right edges meet at 440 - 200 = 240, and the body starts an arrow's
    // length below the owner, 90 + 9 = 99. In the second row that would end at 549, past the
    // area's 400, so the body goes above: 350 - 9 - 150 = 191.
    const struct
    {
        const char *name;
        QRectF owner;
        Position horizontal;
        Position vertical;
        QPointF body;
        Direction direction;
        // The arrow is centred on the owner, 420 - 5 = 415. Where the owner's middle lies beyond
        // the body, as in the row with the 600 wide owner, it is centred on the body instead: 200
        // - 5 = 195.
        QPointF arrow;
    } cases[] = {
        {"below, right edges aligned", {400, 50, 40, 40}, End, After, {240, 99}, Up, {415, 90}},
        {"flipped above", {400, 350, 40, 40}, End, After, {240, 191}, Down, {415, 341}},
        {"fits on neither side", {400, 100, 40, 200}, Middle, After, {320, 242}, Up, {415, 233}},
        {"owner partly off the left edge", {-30, 50, 40, 40}, Middle, Auto, {8, 99}, Up, {8, 90}},
        {"narrower than its owner", {100, 50, 600, 40}, Start, After, {100, 99}, Up, {195, 90}},
        {"flipped to the left", {700, 200, 40, 40}, After, Middle, {491, 145}, Right, {691, 215}},
        {"over its owner", {700, 0, 100, 40}, Middle, Middle, {592, 8}, None, {}},
    };
    for (const auto &[name, owner, horizontal, vertical, body, direction, arrow] : cases) {
        SCOPED_TRACE(name);
        // A body that fits nowhere is pushed back inside, 8 from the edge: 400 - 150 - 8 = 242 in
        // the third row, 800 - 200 - 8 = 592 in the last.
        const Placement placed = place({owner, {0, 0, 800, 400}, {200, 150}, {10, 9}, horizontal, vertical});
        EXPECT_EQ(placed.body.topLeft(), body);
        EXPECT_EQ(placed.direction, direction);
        EXPECT_EQ(placed.arrow.topLeft(), arrow);
    }
}

using CalloutTest = QuickTest;

TEST_F(CalloutTest, TakesItsOwnersScaleAndClosesWhenItShould)
{
    QQuickItem *page = load(R"(Item {
        id: page
        property int taps
        MouseArea { objectName: "beneath"; y: 600; width: 100; height: 100; onClicked: ++page.taps }
        Button {
            id: button
            objectName: "owner"
            x: 400; y: 100; width: 100; height: 40; scale: 0.5; transformOrigin: Item.TopLeft
            onClicked: callout.open()
            AppCallout { id: callout; owner: button; bodySize: Qt.size(202, 102) }
        }
    })");

    tap("owner");
    // Half of 200 by 100: the body measures 2 less each way than bodySize before the owner's scale
    // applies.
    EXPECT_EQ(bounds("calloutBody").size(), QSizeF(100, 50));
    EXPECT_EQ(bounds("calloutBody").center().x(), bounds("owner").center().x());
    tap("calloutBody");
    EXPECT_TRUE(isShown("calloutBody"));
    // The button's click handler calls open(), so the tap that closes the callout could also bring
    // it back.
    tap("owner");
    EXPECT_FALSE(isShown("calloutBody")) << "and is not opened again by the same tap";

    tap("owner");
    tap("beneath");
    EXPECT_FALSE(isShown("calloutBody"));
    // The tap that closes the callout must also reach the item beneath it, and just once.
    EXPECT_EQ(page->property("taps"), 1);

    tap("owner");
    PopupFactory::instance()->hideAllPopups();
    EXPECT_FALSE(isShown("calloutBody"));

    tap("owner");
    find("owner")->setVisible(false);
    EXPECT_FALSE(isShown("calloutBody"));
}
