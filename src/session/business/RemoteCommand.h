#pragma once

#include "session/business/Command.h"
#include "session/business/remoting/MainDelegate.h"

#include <concepts>
#include <functional>

/// An operation of `MainDelegate` that takes a request's data, or a function that calls one.
template <typename Data>
using RemoteOperation = std::conditional_t<std::same_as<Data, NoData>, std::function<void(const MainDelegate &)>,
                                           std::function<void(const MainDelegate &, const Data &)>>;

/// Turns an answer that is no error into a command's result. It may throw.
template <typename Result>
using AnswerConverter = std::function<Result(const Value &answer)>;

/// A command that only calls one remote method and converts its answer; see `Commands::addRemote`.
template <typename Data, typename Result>
class RemoteCommand final : public Command<Data, Result>
{
public:
    RemoteCommand(RemoteOperation<Data> operation, CommandOptions options, AnswerConverter<Result> convert)
        : Command<Data, Result>(options)
        , m_operation(std::move(operation))
        , m_convert(std::move(convert))
    {
    }

private:
    void execute() override
    {
        const MainDelegate call = this->delegate([this](const Value &answer) { this->onSuccess(m_convert(answer)); });
        if constexpr (std::same_as<Data, NoData>)
            m_operation(call);
        else
            m_operation(call, this->data());
    }

    RemoteOperation<Data> m_operation;
    AnswerConverter<Result> m_convert;
};
