#pragma once

#include "base/platform/Timer.h"
#include "ui/popup/BasePopup.h"

#include <QStringList>

/// Asks whom something is to be e-mailed to. A valid address becomes a chip on a space, on Enter and on OK; each
/// address, whatever its case, is one chip.
class SendPdfPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList emails READ emails NOTIFY emailsChanged)
    Q_PROPERTY(QString inputText READ inputText NOTIFY changed)
    Q_PROPERTY(QString storedValueOfText READ storedValueOfText NOTIFY changed)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)

public:
    /// The first address; ignored unless it is valid.
    using Data = QString;
    using Result = QStringList;

    SendPdfPopup();

    void setExtData(const QString &address);

    QStringList emails() const { return m_emails; }
    /// What has been typed since the last chip. The input lags behind it for a moment after a chip is made.
    QString storedValueOfText() const { return m_storedValueOfText; }
    QString inputText() const { return m_inputText; }
    bool canSend() const;

    Q_INVOKABLE void edit(const QString &text);
    Q_INVOKABLE void enter();
    Q_INVOKABLE void removeEmailItem(int index);
    Q_INVOKABLE void send();

signals:
    void emailsChanged();
    void changed();

private:
    void addTypedAddress();
    void returnToInput();

    QStringList m_emails;
    QString m_storedValueOfText;
    QString m_inputText;
    Timer m_clearing;
};
