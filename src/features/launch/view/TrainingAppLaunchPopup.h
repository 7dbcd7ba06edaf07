#pragma once

#include "session/vo/LanguageVO.h"
#include "ui/popup/BasePopup.h"
#include "ui/widgets/pickers/MobileComboBox.h"

/// Asks for an edition and a language in one step.
class TrainingAppLaunchPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(MobileComboBox *productCombo READ productCombo CONSTANT)
    Q_PROPERTY(MobileComboBox *languageCombo READ languageCombo CONSTANT)

public:
    struct Result
    {
        LanguageVO language;
        int product = 0; ///< The edition's program type.
    };

    TrainingAppLaunchPopup();

    MobileComboBox *productCombo() { return &m_products; }
    MobileComboBox *languageCombo() { return &m_languages; }

    /// Closes in any case, but answers only when both choices have been made.
    Q_INVOKABLE void confirm();

private:
    MobileComboBox m_products{this};
    MobileComboBox m_languages{this};
};
