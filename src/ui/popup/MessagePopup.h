#pragma once

#include "ui/popup/BasePopup.h"

/// Shows a text with one OK button, in a box that is twice as wide as it is high.
class MessagePopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QSizeF size READ size CONSTANT)

public:
    static constexpr double ASPECT_RATIO = 2;

    /// The height that gives a text of the `preferred` size its area, above `chromeHeight` of padding and button.
    static double heightFor(const QSizeF &preferred, double chromeHeight);

    /// Settled once, as the dialog opens.
    QSizeF size() const { return m_size; }

protected:
    void onOpen() override;

private:
    QSizeF m_size;
};
