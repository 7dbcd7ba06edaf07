#pragma once

#include "ui/popup/BasePopup.h"

/// Asks a question, with one button for each of the two handlers.
class ConfirmPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QString yesLabel READ getYesLabel NOTIFY popupTypeChanged)
    Q_PROPERTY(QString noLabel READ getNoLabel NOTIFY popupTypeChanged)

public:
    /// The pair of button labels.
    enum Type { YES_NO, OK_CANCEL, TRY_AGAIN_CANCEL };

    Type popupType() const { return m_popupType; }
    void setPopupType(Type type);

    /// The string keys of the two buttons.
    QString getYesLabel() const;
    QString getNoLabel() const;

signals:
    void popupTypeChanged();

private:
    Type m_popupType = YES_NO;
};
