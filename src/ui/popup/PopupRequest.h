#pragma once

#include <QString>

#include <any>
#include <functional>

class QObject;

template <typename Result>
struct PopupHandler
{
    using Type = std::function<void(const Result &)>;
};

template <>
struct PopupHandler<void>
{
    using Type = std::function<void()>;
};

/// What an opener tells a dialog. Name only the fields that you need, in this order.
template <typename Data = std::any, typename Result = void>
struct PopupRequest
{
    QString message{}; ///< Shown as it is: look it up first.
    bool modal = true;
    Data extData{};
    const QObject *context = nullptr; ///< The handlers need one, and are not called once it has died.
    typename PopupHandler<Result>::Type okHandler{};
    std::function<void()> cancelHandler{};
    bool partialOverlay = false; ///< Leaves the navigation panel bright and usable.
};
