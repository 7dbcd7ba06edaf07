/*
 * Collects a support request and sends it as a mail through a command. The constructor takes the
 * name and address from the current user, updateStrings() fills the three lists, and each choice
 * signals a change so that canSend() is read again. send() locks the form, composes the body and
 * leaves the outcome to the command's handlers, which either close the form or unlock it.
 */
#include "features/account/view/support/ContactSupportPopup.h"

#include "base/util/MeasureUtil.h"
#include "features/account/business/AccountEvents.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"
#include "session/model/UserRoleType.h"
#include "session/vo/BaseUserVO.h"
#include "ui/navigation/UIUtil.h"

namespace {

constexpr int FOCUS_DELAY_FRAMES = 6;

/// Support reads the mail in English, whatever the language of the form.
ComboItem translated(const QString &key, const char *inMail)
{
    // The label follows the user's language, while the data keeps the fixed English text that
    // composeBody() quotes.
    return {.label = MainModel::localized(key), .data = inMail};
}

ComboItem named(const char *name)
{
    return {.label = name, .data = name};
}

} // namespace

ContactSupportPopup::ContactSupportPopup()
{
    if (const auto user = MainModel::instance()->user()) {
        m_userId = user->userName;
        // Appending to the empty text keeps it non-null even if the user's address is null; an
        // assignment would copy the null.
        m_email += user->email;
    }
    for (MobileComboBox *combo : {&m_osComboBox, &m_productComboBox, &m_frequencyComboBox}) {
        // Starts without a choice, so that the user has to pick from each list before sending.
        combo->setSelectedIndex(-1);
        combo->setListHeightInLines(5, 5);
        connect(combo, &MobileComboBox::selectedItemChanged, this, &ContactSupportPopup::changed);
    }
}

bool ContactSupportPopup::canSend() const
{
    // The flag blocks a second send while the first is still on its way.
    return !m_sending && m_osComboBox.selectedItem() && m_productComboBox.selectedItem()
           && m_frequencyComboBox.selectedItem();
}

void ContactSupportPopup::moveFocusTo(const QString &objectName)
{
    UIUtil::clearFocus();
    MeasureUtil::callAfterNFrames(FOCUS_DELAY_FRAMES, this, [this, objectName] { focusItem(objectName); });
}

void ContactSupportPopup::send()
{
    // The user is checked as well, because composeBody() reads their role and organisation without
    // a check of its own.
    if (!canSend() || !MainModel::instance()->user())
        return;
    setSending(true);
    // Success closes the form and a fault goes to onFailed(). A dropped command only unlocks the
    // form, which keeps its text.
    Commands::runEvent(
        CommandEvent::SEND_CONTACT_FORM_COMMAND,
        {.subject = "Pavlet support mail", .message = composeBody(), .replyToAddress = m_email.trimmed()},
        {.context = this,
         .success = [this] { close(); },
         .fault = [this](const Fault &fault) { onFailed(fault); },
         .dropped = [this] { setSending(false); }});
}

void ContactSupportPopup::updateStrings()
{
    m_osComboBox.setDataProvider({named("Android"), named("iOS"), named("Linux"), named("macOS"), named("Windows"),
                                  translated("Other", "Other")});
    m_productComboBox.setDataProvider({named("Pavlet"), translated("AldovaVN", "Aldova VN"),
                                       translated("AldovaKX", "Aldova KX"), translated("AldovaHZ", "Aldova HZ"),
                                       translated("Other", "Other")});
    m_frequencyComboBox.setDataProvider({translated("SupportOnce", "Once"), translated("SupportSometimes", "Sometimes"),
                                         translated("SupportAlways", "Always")});
    for (MobileComboBox *combo : {&m_osComboBox, &m_productComboBox, &m_frequencyComboBox})
        combo->setTitle(MainModel::localized("SupportChoose"));
}

QString ContactSupportPopup::composeBody() const
{
    const auto user = MainModel::instance()->user();
    // The parts are in English and stand apart by a blank line. A trainee's second part begins
    // with "Coach: ", anyone else's with "Organisation: ", though both take the same field.
    const QStringList parts{
        "Username: " + m_userId,
        (user->roleType() == UserRoleType::TRAINEE ? "Coach: " : "Organisation: ") + user->parentOrgName,
        "Email: " + m_email.trimmed(),
        "OS: " + m_osComboBox.selectedData().toString(),
        "Product: " + m_productComboBox.selectedData().toString(),
        "Recurring: " + m_frequencyComboBox.selectedData().toString(),
        "Message: \n\n" + m_messageText,
        "//Pavlet",
    };
    return parts.join("\n\n");
}

/// Only an answer that makes no sense closes the form; after any other failure its text is worth another try.
void ContactSupportPopup::onFailed(const Fault &fault)
{
    if (fault.data == Value(true))
        close();
    else
        setSending(false);
}

void ContactSupportPopup::setSending(bool sending)
{
    // canSend() depends on this flag, so the change has to be announced for the button to follow.
    m_sending = sending;
    emit changed();
}
