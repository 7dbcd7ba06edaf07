#include "features/account/view/email/SendPdfPopup.h"

#include "base/util/Logger.h"
#include "base/util/StringUtil.h"
#include "features/account/business/MailResult.h"
#include "ui/navigation/UIUtil.h"

using namespace std::chrono_literals;

namespace {

/// A soft keyboard would write its half-composed word back into an input that was emptied under it, so the keyboard
/// goes to a hidden input for this long.
constexpr auto CLEARING_DELAY = 100ms;

/// The character at the last place where `text` differs from the one before it; null for none.
QChar typedCharacter(const QString &before, const QString &text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (i >= before.size() || text[i] != before[i])
            return text[i];
    }
    return {};
}

} // namespace

SendPdfPopup::SendPdfPopup()
{
    m_clearing.setSingleShot(true);
    connect(&m_clearing, &Timer::timeout, this, &SendPdfPopup::returnToInput);
    connect(this, &BasePopup::closed, &m_clearing, &Timer::stop);
    connect(this, &SendPdfPopup::emailsChanged, this, &SendPdfPopup::changed);
}

void SendPdfPopup::setExtData(const QString &address)
{
    if (StringUtil::isValidEmail(address))
        m_emails = {address.trimmed()};
}

bool SendPdfPopup::canSend() const
{
    return !m_emails.isEmpty() || StringUtil::isValidEmail(m_storedValueOfText);
}

void SendPdfPopup::edit(const QString &text)
{
    const QChar typed = typedCharacter(m_storedValueOfText, text);
    m_storedValueOfText = text;
    if (!m_clearing.isActive())
        m_inputText = text;
    emit changed();
    if (typed == ' ')
        addTypedAddress();
}

void SendPdfPopup::enter()
{
    UIUtil::clearFocus();
    addTypedAddress();
}

void SendPdfPopup::removeEmailItem(int index)
{
    if (index < 0 || index >= m_emails.size())
        return;
    Logger::logDebug("Remove email addr: " + m_emails.takeAt(index));
    emit emailsChanged();
}

/// Text left in the input is meant as an address too: one that is not valid keeps the dialog open rather than go
/// unsent without a word.
void SendPdfPopup::send()
{
    addTypedAddress();
    if (!m_storedValueOfText.trimmed().isEmpty()) {
        MailResult::showMessage("sendMailInvalidEmailAddress");
        return;
    }
    acceptWith(m_emails);
}

/// An address that is a chip already, in whatever case, only empties the input: the mail goes to each one once.
void SendPdfPopup::addTypedAddress()
{
    if (!StringUtil::isValidEmail(m_storedValueOfText))
        return;
    const QString address = std::exchange(m_storedValueOfText, {}).trimmed();
    if (m_emails.contains(address, Qt::CaseInsensitive)) {
        emit changed();
    } else {
        m_emails.append(address);
        Logger::logDebug("Add email addr: " + address);
        emit emailsChanged();
    }

    focusItem("fakeInput");
    m_clearing.start(CLEARING_DELAY);
}

/// Whatever a fast typist has put into the hidden input comes along.
void SendPdfPopup::returnToInput()
{
    m_inputText = m_storedValueOfText;
    emit changed();
    focusItem("recipientInput");
}
