#pragma once

#include "ui/popup/BasePopup.h"

/// Tells the score of a finished quiz.
class CorrectAnswersPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
};
