#pragma once

#include "ui/popup/BasePopup.h"
#include "ui/widgets/pickers/MobileComboBox.h"

struct Fault;

/// The form in which a user writes to the programme's support.
class ContactSupportPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString userId MEMBER m_userId NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(QString messageText MEMBER m_messageText NOTIFY changed)
    Q_PROPERTY(MobileComboBox *osComboBox READ osComboBox CONSTANT)
    Q_PROPERTY(MobileComboBox *productComboBox READ productComboBox CONSTANT)
    Q_PROPERTY(MobileComboBox *frequencyComboBox READ frequencyComboBox CONSTANT)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)

public:
    ContactSupportPopup();

    MobileComboBox *osComboBox() { return &m_osComboBox; }
    MobileComboBox *productComboBox() { return &m_productComboBox; }
    MobileComboBox *frequencyComboBox() { return &m_frequencyComboBox; }
    /// The mail quotes each list's choice, so it needs all three.
    bool canSend() const;

    /// Waits until a soft keyboard has closed, so that it opens again in the right layout.
    Q_INVOKABLE void moveFocusTo(const QString &objectName);
    Q_INVOKABLE void send();

    void updateStrings() override;

signals:
    void changed();

private:
    QString composeBody() const;
    void onFailed(const Fault &fault);
    void setSending(bool sending);

    QString m_userId;
    QString m_email = ""; ///< Never null, which would go on the wire as null.
    QString m_messageText;
    MobileComboBox m_osComboBox{this};
    MobileComboBox m_productComboBox{this};
    MobileComboBox m_frequencyComboBox{this};
    bool m_sending = false;
};
