/*
 * Fills in the contact form, sends it and checks the composed mail, the messages after a failure
 * and whether the form stays open. fillInForm makes the choices the form insists on and leaves the
 * text fields to the test. The last test sends a mail by event, with no form at all.
 */
#include "AccountFixture.h"

#include "features/account/business/AccountEvents.h"
#include "session/business/Commands.h"

namespace {

class SupportJourney : public AccountFixture
{
protected:
    /// The empty form's picture is taken under the name given.
    void fillInForm(const QString &picture = {})
    {
        tap("contactButton");
        if (!picture.isEmpty())
            screenshot(picture);
        choose("OSComboBox", "iOS");
        choose("productComboBox", "Aldova KX");
        // Two of the three choices are not enough. The frequency brings the button within reach,
        // even with no message typed.
        EXPECT_FALSE(isReachable("sendMessageButton"));
        choose("frequencyComboBox", localized("SupportSometimes"));
    }
};

TEST_F(SupportJourney, SendsTheComposedMail)
{
    signIn("coach");
    fillInForm("support-empty");
    // The leading space is kept in the mail, hence the two spaces after "Username:" below, while
    // those around the address are trimmed.
    type("userIDInput", " u204");
    // Return moves on to the next field, so the typing that follows needs no field name.
    press(Qt::Key_Return);
    settle();
    // Selects whatever the address field already holds, so that the typed address replaces it.
    press(Qt::Key_A, Qt::ControlModifier);
    type(" ann@example.org ");
    press(Qt::Key_Return);
    settle();
    type("The graph is empty.");
    // In the message itself Return starts a new line and does not leave the field.
    press(Qt::Key_Return);
    type("Since Monday.");
    screenshot("support-filled");
    tap("sendMessageButton");

    const QString body = "Username:  u204\n\nOrganisation: " + MainModel::instance()->user()->parentOrgName
                         + "\n\nEmail: ann@example.org\n\nOS: iOS\n\nProduct: Aldova KX\n\nRecurring: Sometimes\n\n"
                           "Message: \n\nThe graph is empty.\nSince Monday.\n\n//Pavlet";
    EXPECT_EQ(sent("send_contact_form"), (ValueList{"Pavlet support mail", body, "ann@example.org"}));
    EXPECT_EQ(tip(), localized("SendSupportMailSuccess"));
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(SupportJourney, OnlyAnUnknownAnswerClosesTheFormAfterAFailure)
{
    signIn("trainee");
    fillInForm("support-empty-trainee");
    type("messageText", "Hello");
    const QString failure = "Command failed: SEND_CONTACT_FORM_COMMAND";
    const QString invalid = localized("SendToAddressInvalid");

    // Each server that refuses shows its message.
    const QList<std::pair<StandIn::Script, QStringList>> cases{{{.value = 102}, {failure, invalid, invalid}},
                                                               {{.value = 103}, {failure, invalid, invalid}},
                                                               {{.status = 500}, {failure}}};
    for (const auto &[answer, messages] : cases) {
        standIn.script("send_contact_form", answer);
        tap("sendMessageButton");
        // Dismisses all dialogs but one, which is the form. An answer of 102 brings three messages
        // and a status of 500 just one.
        EXPECT_EQ(dismissMessages(openDialogs() - 1), messages);
        EXPECT_EQ(text("messageText"), "Hello");
    }
    // The second argument is the body; a trainee's mail also names the coach, which the coach's
    // own mail above does not.
    EXPECT_TRUE(sent("send_contact_form").value(1).toString().contains("\n\nCoach: "));

    standIn.script("send_contact_form", {.errorDetails = "No"});
    tap("sendMessageButton");
    const QString unknown = localized("SendMailUnknownError");
    EXPECT_FALSE(isShown("sendMessageButton"));
    // The form has closed by now, so every open dialog is a message and none is held back from the
    // count.
    EXPECT_EQ(dismissMessages(openDialogs()), (QStringList{failure, unknown, unknown}));
}

TEST_F(SupportJourney, SendWorksAgainAfterARequestDroppedOffline)
{
    signIn("coach");
    fillInForm();
    standIn.setOn(StandIn::MEDIA, false);
    MainModel::instance()->setNetworkConnectionAvailable(false);
    tap("sendMessageButton");
    EXPECT_TRUE(standIn.calls("send_contact_form").isEmpty());
    // No answer will come for a dropped request, so the button must not stay blocked waiting for
    // one.
    EXPECT_TRUE(isReachable("sendMessageButton"));
}

TEST_F(SupportJourney, APlainMailGoesWithoutADialog)
{
    signIn("coach");
    // Bypasses the form by running the command directly; the tip on success is the same as the
    // form's.
    Commands::runEvent(CommandEvent::SEND_EMAIL_COMMAND, {{"ann@example.org"}, "Hi", "Text", "bo@example.org"});
    settle();
    EXPECT_EQ(standIn.calls("send_email").size(), 1);
    EXPECT_EQ(tip(), localized("SendSupportMailSuccess"));
}

} // namespace
