#pragma once

#include "ui/popup/BasePopup.h"

/// Shows how far a download has come. Its button only tells the opener, who closes it.
class ShowProgressPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(int percent MEMBER m_percent NOTIFY percentChanged)

public:
    using Data = int;

    void setExtData(int percent) { setProperty("percent", percent); }
    Q_INVOKABLE void requestCancel() { callCancelHandler(); }

signals:
    void percentChanged();

private:
    int m_percent = 0;
};
