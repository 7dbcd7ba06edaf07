#include "AccountFixture.h"

#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/IMainController.h"
#include <utility>

using namespace std::chrono_literals;

namespace {

class EmailJourney : public AccountFixture
{
protected:
    // The type_identity_t keeps the second parameter out of template deduction: Data comes from
    // the event alone, so callers can pass a braced list or a plain literal.
    template <typename Data>
    void ask(EventType<Data, NoData> type, std::type_identity_t<Data> data)
    {
        // Each callback adds one word, so comparing the whole list shows which outcome came and
        // also that no second one followed.
        Commands::runEvent(type, std::move(data),
                           {.context = window(),
                            .success = [this] { heard << "success"; },
                            .fault = [this] { heard << "fault"; },
                            .dropped = [this] { heard << "dropped"; }});
        settle();
    }

    void askForReport() { ask(CommandEvent::GET_PROGRESS_REPORT_PDF, "trainee"); }

    QStringList chips() const
    {
        QStringList addresses;
        for (QQuickItem *chip : findAll("emailChip"))
            addresses << text(chip);
        return addresses;
    }

    // Grows over all commands of a test, in the order they end, unless the test empties it.
    QStringList heard;
};

TEST_F(EmailJourney, SendsAPlanToEveryAddressInOrder)
{
    signIn("coach");
    const QString own = MainModel::instance()->user()->email;
    // The coach has an address of their own, and the dialog starts with it as its first chip.
    ask(CommandEvent::GET_TRAINING_PLAN_PDF, {"trainee", true});
    EXPECT_EQ(chips(), QStringList{own});
    screenshot("email-recipients");
    EXPECT_TRUE(findAll("leftShadow", find("recipientRow")).isEmpty()) << "the row shows whole";

    // The second address is begun before the input has been emptied.
    type("recipientInput", "ann@example.org bo");
    advance(100ms);
    EXPECT_EQ(text("recipientInput"), "bo");
    type("@example.org");
    press(Qt::Key_Return);
    advance(100ms);
    EXPECT_EQ(text("recipientInput"), "");
    // Neither a blank nor Return follows, so this address is still plain text when the mail is
    // sent, yet it must be among the recipients.
    type("cy@example.org");
    // The row is too long for the field, and rests at the left end of a chip: none shows cut.
    const qreal left = bounds("recipientRow").left();
    // Each chip must lie wholly on one side of the left edge; the 0.01 allows for rounding of
    // positions.
    for (QQuickItem *chip : findAll("emailChip"))
        EXPECT_TRUE(bounds(chip).left() >= left - 0.01 || bounds(chip).right() <= left + 0.01)
            << text(chip).toStdString();
    EXPECT_LT(bounds(findAll("emailChip").first()).right(), left); // The own address has scrolled away.
    // It is still there, and the row's left edge says so with a scroller's shadow and, for a while, its arrow.
    EXPECT_FALSE(findAll("leftShadow", find("recipientRow")).isEmpty());
    EXPECT_FALSE(findAll("leftArrow", find("recipientRow")).isEmpty());
    EXPECT_TRUE(findAll("rightShadow", find("recipientRow")).isEmpty()) << "the input ends the row";
    screenshot("email-recipients-many");
    tap("sendButton");

    const QStringList all{own, "ann@example.org", "bo@example.org", "cy@example.org"};
    EXPECT_EQ(sent("get_training_plan_pdf"), (ValueList{"trainee", true, all}));
    EXPECT_EQ(heard, QStringList{"success"});
    EXPECT_EQ(tip(), localized("sendMailSuccess"));
    EXPECT_EQ(openDialogs(), 0);
    screenshot("email-sent");
}

TEST_F(EmailJourney, SendNeedsAValidAddress)
{
    signIn("coach");
    askForReport();
    // This takes away the coach's own address, the sole recipient so far.
    tap("removeEmailButton");
    EXPECT_FALSE(isReachable("sendButton"));

    // The trailing blank would turn an accepted address into a chip. A plus sign before the @, the
    // ending ".photo" and a word without an @ are all refused, so no chip appears and there is
    // nobody to send to.
    for (const char *address : {"ann+x@example.org ", "ann@example.photo ", "ann "}) {
        type("recipientInput", address);
        EXPECT_TRUE(chips().isEmpty()) << address;
        EXPECT_FALSE(isReachable("sendButton")) << address;
    }
    // Without a blank there is no chip yet, but valid text in the input is enough to enable the
    // button.
    type("recipientInput", "ann@example.org");
    EXPECT_TRUE(isReachable("sendButton"));
}

TEST_F(EmailJourney, TextLeftInTheInputIsTakenAsAnAddress)
{
    signIn("coach");
    const QString own = MainModel::instance()->user()->email;
    askForReport();
    type("recipientInput", "ann@example.org ");
    advance(100ms);
    // The button stays reachable because there are valid chips, so the bad text is noticed only on
    // sending.
    type("recipientInput", "notanaddress");
    tap("sendButton");
    screenshot("email-recipient-refused");
    EXPECT_EQ(dismissMessages(1), QStringList{localized("sendMailInvalidEmailAddress")});
    EXPECT_EQ(openDialogs(), 1) << "the dialog stays, with what was typed";
    EXPECT_EQ(text("recipientInput"), "notanaddress");
    EXPECT_TRUE(standIn.calls("get_progress_report_pdf").isEmpty());

    // The blank takes the place of the refused text, and the mail then goes to the two chips
    // alone.
    type("recipientInput", " ");
    tap("sendButton");
    EXPECT_EQ(sent("get_progress_report_pdf").last(), Value(QStringList{own, "ann@example.org"}))
        << "a blank is no address";
    EXPECT_EQ(heard, QStringList{"success"});
}

TEST_F(EmailJourney, EachRecipientGetsTheMailOnceWhateverTheCaseOfItsAddress)
{
    signIn("coach");
    const QString own = MainModel::instance()->user()->email;
    askForReport();
    // The address is the coach's own in capitals: the input is emptied as for a new address, but
    // no second chip appears.
    type("recipientInput", own.toUpper() + " ");
    advance(100ms);
    EXPECT_EQ(text("recipientInput"), "") << "an address already there is taken as typed";
    type("recipientInput", "ann@example.org ");
    advance(100ms);
    type("recipientInput", "Ann@Example.org");
    press(Qt::Key_Return);
    advance(100ms);
    EXPECT_EQ(chips(), (QStringList{own, "ann@example.org"}));
    // Sending takes the text left in the input through the same comparison, so this third spelling
    // adds no recipient either. The spelling that came first is the one sent.
    type("recipientInput", "ANN@EXAMPLE.ORG");
    tap("sendButton");
    EXPECT_EQ(sent("get_progress_report_pdf").last(), Value(QStringList{own, "ann@example.org"}));
    EXPECT_EQ(heard, QStringList{"success"});
}

TEST_F(EmailJourney, ClosingTheDialogInAnyWayEndsTheCommandSilently)
{
    signIn("trainee");
    askForReport();
    EXPECT_TRUE(chips().isEmpty());
    screenshot("email-recipients-empty");
    // Cancelling, hiding all dialogs and logging out are tried in turn. The first two must each
    // call the dropped callback; for the logout the test checks that no command or dialog is left
    // and that nothing was ever sent.
    tap("cancelButton");
    askForReport();
    PopupFactory::instance()->hideAllPopups();
    EXPECT_EQ(heard, (QStringList{"dropped", "dropped"}));

    askForReport();
    IMainController::instance()->logout();
    settle();
    EXPECT_EQ(runningCommands(), 0);
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_TRUE(standIn.calls("get_progress_report_pdf").isEmpty());
}

TEST_F(EmailJourney, EachFailureShowsItsMessageAndIsNotSentAgain)
{
    signIn("coach");
    const QString failure = "Command failed: GET_PROGRESS_REPORT_PDF";
    // The codes 102 and 103 have messages of their own, while 7 ends in a fault without any. A
    // refusal and a failed request both show the general message.
    const QList<std::pair<StandIn::Script, QStringList>> cases{
        {{.value = 102}, {localized("sendMailInvalidEmailAddress")}},
        {{.value = 103}, {localized("sendMailUnknownError")}},
        {{.value = 7}, {}},
        {{.errorDetails = "No"}, {failure}},
        {{.status = 500}, {failure}},
    };
    for (const auto &[answer, messages] : cases) {
        standIn.clearCalls();
        standIn.script("get_progress_report_pdf", answer);
        askForReport();
        tap("sendButton");
        // Dismisses as many dialogs as are open, so a surplus message makes the lists differ, and
        // for the code 7 both are empty.
        EXPECT_EQ(dismissMessages(openDialogs()), messages);
        // Takes the words out and leaves the list empty for the next case.
        EXPECT_EQ(std::exchange(heard, {}), QStringList{"fault"});
        EXPECT_EQ(standIn.calls("get_progress_report_pdf").size(), 1);
        EXPECT_EQ(tip(), "");
    }
}

TEST_F(EmailJourney, AResourceCountsAsDoneWhateverBecomesOfItsMail)
{
    signIn("trainee");
    QList<int> done;
    const QObject listener;
    // The listener is the connection's context and is declared after the list, so it is destroyed
    // first and the lambda can't run once the list has gone.
    QObject::connect(AppEvents::instance(), &AppEvents::resourceEmailed, &listener, [&](int id) { done << id; });

    ask(CommandEvent::EMAIL_RESOURCE, 7);
    type("recipientInput", "ann@example.test");
    tap("sendButton");
    EXPECT_EQ(dismissMessage(), "Command failed: EMAIL_RESOURCE");
    EXPECT_EQ(tip(), "");

    ask(CommandEvent::EMAIL_RESOURCE, 8);
    type("recipientInput", "ann@example.org");
    tap("sendButton");
    EXPECT_EQ(tip(), localized("sendMailSuccess"));
    // The first mail failed and the second succeeded, yet both resources are announced, each once.
    EXPECT_EQ(done, (QList{7, 8}));
    const Value body = standIn.calls("/wendrel/emailresource/").last().args;
    EXPECT_EQ(body["resourceId"], Value(8));
    EXPECT_EQ(body["emailAddresses"], Value(QStringList{"ann@example.org"}));
}

} // namespace
