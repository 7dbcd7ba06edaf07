#pragma once

#include "ui/help/HelpOverlay.h"

/// What the frame needs of the first-login tour: a help overlay that the user can finish.
class BaseTourOverlay : public HelpOverlay
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using HelpOverlay::HelpOverlay;

signals:
    void complete();
};
