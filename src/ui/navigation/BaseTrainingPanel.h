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
    /// Some of it shows, if only its handle. Its skin is made when it first does.
    Q_PROPERTY(bool isOnScreen READ isOnScreen NOTIFY onScreenChanged)

public:
    using Skinned::Skinned;

    /// In its simple or its extended state, or on its way there.
    virtual bool isShown() const = 0;
    virtual bool isOnScreen() const { return true; }
    /// Where its opaque sheet begins, across the application; what lies right of that is hidden under it.
    virtual double sheetLeft() const { return 0; }
    /// Calls `function` at once when the panel is at rest.
    virtual void executeAfterAnimationComplete(std::function<void()> function) = 0;

signals:
    void onScreenChanged();
};
