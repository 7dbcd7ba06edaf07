#pragma once

#include "session/business/Fault.h"

#include <QObject>
#include <QPointer>

#include <any>
#include <concepts>
#include <functional>

/// A caller's function, which may take the outcome or leave it out.
template <typename Outcome>
class Handler
{
public:
    Handler() = default;

    template <std::invocable<const Outcome &> Function>
    Handler(Function function)
        : m_function(std::move(function))
    {
    }

    template <std::invocable<> Function>
    Handler(Function function)
    {
        if (std::function<void()> plain = std::move(function))
            m_function = [plain](const Outcome &) { plain(); };
    }

    void operator()(const Outcome &outcome) const
    {
        if (m_function)
            m_function(outcome);
    }

private:
    std::function<void(const Outcome &)> m_function;
};

/// The object that a request's handlers belong to. It has no default, so it cannot be forgotten.
struct HandlerContext
{
    HandlerContext(const QObject *owner)
        : object(owner)
    {
    }

    const QObject *object;
};

/// What the caller of a request wants to hear. At most one function runs, once, and none after `context` has died.
template <typename Result>
struct Handlers
{
    HandlerContext context;
    Handler<Result> success;
    Handler<Fault> fault;
    /// The request ended with neither result nor fault: it was never sent for lack of a connection, or the user
    /// cancelled it. This is the place to release a spinner or a disabled button.
    std::function<void()> dropped;
};

/// `Handlers` of any result type, as the registry carries them. An error thrown by a handler is logged and ends there.
class AnyHandlers
{
public:
    AnyHandlers() = default;

    template <typename Result>
    AnyHandlers(Handlers<Result> handlers)
        : m_context(handlers.context.object)
        , m_fault(std::move(handlers.fault))
        , m_dropped(std::move(handlers.dropped))
    {
        m_success = [success = std::move(handlers.success)](const std::any &result) {
            if constexpr (std::same_as<Result, std::any>)
                success(result);
            else
                success(std::any_cast<const Result &>(result));
        };
    }

    void succeed(const std::any &result) const;
    void fail(const Fault &fault) const;
    void drop() const;
    bool hearsOfDrop() const { return static_cast<bool>(m_dropped); }

private:
    void call(const std::function<void()> &handler) const;

    QPointer<const QObject> m_context;
    std::function<void(const std::any &)> m_success;
    Handler<Fault> m_fault;
    std::function<void()> m_dropped;
};
