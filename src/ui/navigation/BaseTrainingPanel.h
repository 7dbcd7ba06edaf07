#pragma once

#include "ui/view/IHelper.h"
#include "ui/view/Skinned.h"

#include <functional>

/// What the frame needs of the sliding training details panel. Its skin is given the whole application to move in.
class BaseTrainingPanel : public Skinned, public IHelper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Skinned::Skinned;

    /// In its simple or its extended state, or on its way there.
    virtual bool isShown() const = 0;
    /// Calls `function` at once when the panel is at rest.
    virtual void executeAfterAnimationComplete(std::function<void()> function) = 0;
};
