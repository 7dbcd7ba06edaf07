#pragma once

#include "ui/view/ViewStateVO.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

/// What is to happen when a navigation is complete.
struct Arrival
{
    QPointer<const QObject> context{}; ///< The handler needs one, and is not called once it has died.
    std::function<void()> handler{};
    std::optional<ViewStateVO> state{};

    void callHandler() const
    {
        if (handler && context)
            handler();
    }
};
