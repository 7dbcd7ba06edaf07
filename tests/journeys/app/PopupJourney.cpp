/*
 * Shows dialogs and tips over the sample screens and checks where they lie, what they cover and
 * when they go. Dialogs stack, each over a dim layer of its own, and closing the top one gives the
 * one below back. Tips form a separate column that closes by time, in which a login notice stays
 * until it is hidden. The last test repeats the placement of the registered dialogs on several
 * screen sizes.
 */
#include "FrameFixture.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/ConfirmPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupFactory.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

struct NoticeTip : BaseNotificationTip
{
    QUrl skinUrl() const override { return QUrl::fromLocalFile(sourcePath("tests/journeys/app/NoticeTipSkin.qml")); }
};

} // namespace

class PopupJourney : public FrameFixture
{
protected:
    static PopupFactory &popups() { return *PopupFactory::instance(); }

    // Gives positions as they are at the call, so it has to be asked again after tips have moved
    // or closed. The tests rely on the topmost tip coming first.
    QList<QRectF> tipBounds() const
    {
        QList<QRectF> all;
        for (QQuickItem *tip : findAll("notificationTip"))
            all.append(bounds(tip));
        return all;
    }
};

TEST_F(PopupJourney, DialogsStackWithTheirDimLayersBesideThePanel)
{
    signInToSamples();
    type("field", "a");
    QStringList answers;
    popups().showPopup(PopupTypes::CONFIRM_POPUP,
                       {.message = "Do you want Pavlet to remember your password on this device?",
                        .context = &context,
                        .okHandler = [&] { answers.append("yes"); },
                        .cancelHandler = [&] { answers.append("no"); }});
    settle();
    screenshot("frame-confirm");
    // The middle of the room between the panel's right edge and the app's right edge is half the
    // sum of the two.
    EXPECT_NEAR(bounds("CONFIRM_POPUP").center().x(), (StyleConst::APP_WIDTH() + AppConsts::NAVIGATION_PANEL_WIDTH) / 2,
                0.5);
    EXPECT_EQ(text("noButton"), localized("CapitalNo"));
    // One dim layer lets 60 percent of the white through: 255 * 0.6 = 153. The second dialog's
    // layer takes that down to about 92.
    EXPECT_NEAR(colorAt("HOME_VIEW", QPointF(10, 10)).red(), 255 * 0.6, 1);

    popups().showPopup(PopupTypes::MESSAGE_POPUP, {.message = "Your changes have been saved."});
    settle();
    screenshot("frame-message");
    EXPECT_EQ(property("CONFIRM_POPUP", "opacity").toReal(), 0)
        << "the dialog would show as a blank rim around the message";
    EXPECT_NEAR(colorAt("HOME_VIEW", QPointF(10, 10)).red(), 255 * 0.6 * 0.6, 2);

    type("b");
    // Neither the screen nor the lower dialog may take a tap through the message; the taps counter
    // and the answers below would show it.
    for (const char *covered : {"firstTile", "noButton"})
        QuickTest::tap(covered);
    EXPECT_EQ(text("field"), "a");
    EXPECT_EQ(property("sampleSkin", "taps"), 0);

    tap("okButton");
    EXPECT_EQ(property("CONFIRM_POPUP", "opacity").toReal(), 1);
    tap("noButton");
    // Just one answer: the earlier tap on the covered button did not count, and the ok handler was
    // not run.
    EXPECT_THAT(answers, ElementsAre("no"));
    tap("firstTile");
    EXPECT_EQ(property("sampleSkin", "taps"), 1);
}

TEST_F(PopupJourney, APartialLayerLeavesThePanelUsableAndAlignmentFollowsTheSize)
{
    signInToSamples();
    ConfirmPopup *popup = popups().showPopup(PopupTypes::CONFIRM_POPUP, {.message = "One", .partialOverlay = true});
    popup->setAlignment(Qt::AlignBottom);
    // The text grows after the alignment was set, so the dialog has to be placed again for its
    // lower edge to stay at the bottom.
    popup->setMessage("One\nTwo\nThree");
    settle();
    EXPECT_NEAR(bounds("CONFIRM_POPUP").bottom(), StyleConst::APP_HEIGHT(), 0.5);
    EXPECT_FALSE(isReachable("firstTile"));

    // The partial layer leaves the panel free, and using its help button closes the dialog.
    tap("helpButton");
    EXPECT_EQ(popups().popupMapLength(), 0);
}

TEST_F(PopupJourney, EveryMessageFitsItsBoxOfTwoToOne)
{
    launch();
    const QString sentence = "The training could not be started, since the server did not answer in time. ";
    // Ranges from two letters to twelve sentences, and includes a long name without spaces at
    // which a line could break.
    for (const QString &message :
         {QString("Oh"), sentence, sentence.repeated(12), QString("Command failed: GET_PRODUCTS\n").repeated(7),
          QString("Command failed: GET_TREATMENTID_IS_EXTENDED_TRAINING_ENABLED\n")}) {
        SCOPED_TRACE(message.toStdString());
        popups().showPopup(PopupTypes::MESSAGE_POPUP, {.message = message});
        settle();
        const QRectF box = bounds("MESSAGE_POPUP");
        EXPECT_EQ(box.width(), 2 * box.height());
        // Nobody is signed in here, so there is no panel and the box is centred in the full width.
        EXPECT_NEAR(box.center().x(), StyleConst::APP_WIDTH() / 2, 0.5);
        EXPECT_FALSE(property("messageLabel", "truncated").toBool());
        EXPECT_TRUE(box.contains(bounds("okButton")));
        tap("okButton");
    }
}

TEST_F(PopupJourney, ContactStaysSelectedUntilItsDialogClosesHowever)
{
    signInToSamples();
    // Puts a plain message under the key of the support dialog, so that the contact button opens
    // this simple one.
    popups().registerPopup(PopupType<MessagePopup>{PopupTypes::CONTACT_SUPPORT_POPUP.key});
    tap("helpButton");
    tap("contactButton");
    EXPECT_TRUE(property("contactButton", "checked").toBool());
    EXPECT_FALSE(isShown("helpOverlay"));

    // Closes the dialog without its own button; the contact button must be released this way too.
    popups().hideAllPopups();
    EXPECT_FALSE(property("contactButton", "checked").toBool());
}

TEST_F(PopupJourney, TipsStackOutliveALogoutAndCloseInTurn)
{
    useDevice({.screenWidth = 800, .screenHeight = 600});
    signInToSamples();
    UIController *ui = UIController::instance();
    ui->showNotification("The progress report has been sent to the three addresses that you entered.");
    // Gives the first tip a head start of three seconds, so that it closes on its own before the
    // other two.
    advance(3s);
    ui->showNotification("Your message has been sent.");
    ui->showNotification("Your password has been changed.");
    settle();
    screenshot("frame-tips");

    QList<QRectF> tips = tipBounds();
    ASSERT_EQ(tips.size(), 3);
    // Positions are in the app's units, 1024 wide here although the device has 800 pixels.
    EXPECT_EQ(tips[0].topRight(), QPointF(1024 - 10, 10));
    EXPECT_NEAR(tips[1].top(), tips[0].bottom() + 10, 0.01);
    EXPECT_NEAR(tips[2].top(), tips[1].bottom() + 10, 0.01);

    IMainController::instance()->logout();
    // Leaving aside the time settle takes, the first tip is now 7.9 seconds old and still there.
    // At 8.4 seconds it is gone, and three seconds later the other two, then 8.4 seconds old
    // themselves, have followed.
    advance(4900ms);
    EXPECT_EQ(tipBounds().size(), 3);
    advance(500ms);
    tips = tipBounds();
    ASSERT_EQ(tips.size(), 2);
    // The second tip has moved up into the place of the first, and the third has followed it.
    EXPECT_NEAR(tips[0].top(), 10, 0.01);
    EXPECT_NEAR(tips[1].top(), tips[0].bottom() + 10, 0.01);
    advance(3s);
    EXPECT_TRUE(tipBounds().isEmpty());
}

TEST_F(PopupJourney, ANoticeNeverMovesAndLeavesTheStackWithTheDialogs)
{
    launch();
    UIController *ui = UIController::instance();
    ui->showNotification("Above");
    ui->showLoginNotification(std::make_unique<NoticeTip>());
    ui->showNotification("Below");
    settle();
    // Taken while the notice stands between the two tips, to tell later which of them moved.
    const QList<QRectF> before = tipBounds();
    const QRectF notice = bounds("noticeTip");

    popups().hideAllPopups();
    ui->hideLoginNotification();
    settle();
    EXPECT_FALSE(isShown("noticeTip"));
    EXPECT_EQ(tipBounds().first(), before.first());
    // The lower tip closes the gap and takes the notice's place, while the upper one keeps its
    // own.
    EXPECT_NEAR(tipBounds().last().top(), notice.top(), 0.01);

    ui->showLoginNotification(std::make_unique<NoticeTip>());
    settle();
    const QRectF second = bounds("noticeTip");
    // Long enough for the ordinary tips above to close by themselves; the notice neither follows
    // them up nor closes.
    advance(9s);
    EXPECT_EQ(bounds("noticeTip"), second);
    ui->hideLoginNotification();
    settle();
    EXPECT_FALSE(isShown("noticeTip"));
}

namespace {

struct Screen
{
    int width;
    int height;
    int density;
};

// The parameter comes in through WithParamInterface because PopupJourney is already a test
// fixture; TestWithParam would bring in a second testing::Test.
class DialogPlacementJourney : public PopupJourney, public testing::WithParamInterface<Screen>
{
};

} // namespace

TEST_P(DialogPlacementJourney, EveryDialogLiesWhollyOnScreenInTheMiddleOfTheRoomBesideThePanel)
{
    useDevice({.screenWidth = GetParam().width, .screenHeight = GetParam().height, .density = GetParam().density});
    signInToSamples();
    // Measured in the same way as the dialogs, so the two can be compared whatever the density.
    const QRectF screen = bounds(window()->contentItem());
    const QPointF middle((AppConsts::NAVIGATION_PANEL_WIDTH + screen.right()) / 2, screen.center().y());
    // Each shows its empty state. The quiz's dialog, which needs a question, is placed by the questionnaire's journeys.
    QStringList keys = popups().registeredKeys();
    keys.removeOne(PopupTypes::QUIZ_POPUP.key);
    // A fixed order keeps runs comparable, whatever order the registry returns.
    keys.sort();
    for (const QString &key : keys) {
        SCOPED_TRACE(key.toStdString());
        popups().showPopup(QLatin1StringView(key.toLatin1()));
        settle();
        const QRectF dialog = bounds(key);
        EXPECT_FALSE(dialog.isEmpty());
        EXPECT_GE(dialog.left(), screen.left());
        EXPECT_GE(dialog.top(), screen.top());
        EXPECT_LE(dialog.right(), screen.right());
        EXPECT_LE(dialog.bottom(), screen.bottom());
        EXPECT_NEAR(dialog.center().x(), middle.x(), 0.5);
        EXPECT_NEAR(dialog.center().y(), middle.y(), 0.5);
        // Clears the way for the next dialog, so that each is measured alone.
        popups().hideAllPopups();
        settle();
    }
}

// The shapes reach from 4:3 at 1024x768 to more than 2:1 at 1280x600, where height is scarcest.
INSTANTIATE_TEST_SUITE_P(Screens, DialogPlacementJourney,
                         testing::Values(Screen{1024, 768, 160}, Screen{1024, 600, 160}, Screen{1280, 600, 160},
                                         Screen{1280, 800, 160}, Screen{1920, 1200, 320}),
                         [](const testing::TestParamInfo<Screen> &info) {
                             // Gives names such as 1024x768at160. They must be unique and free of
                             // spaces and punctuation, or the framework rejects them.
                             return std::to_string(info.param.width) + 'x' + std::to_string(info.param.height) + "at"
                                    + std::to_string(info.param.density);
                         });
