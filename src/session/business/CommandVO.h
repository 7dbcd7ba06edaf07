#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Value.h"
#include "session/business/EventType.h"
#include "session/business/Handlers.h"

#include <QString>

#include <any>
#include <concepts>
#include <type_traits>

/// One request, to be run now or as an entry of a sequence or a parallel run. Its types are checked as it is built.
struct CommandVO
{
    CommandVO() = default;

    template <typename Data, typename Result>
    explicit CommandVO(EventType<Data, Result> type, std::type_identity_t<Data> requestData = {})
        : eventType(type.name)
        , params(describe(requestData))
        , data(std::move(requestData))
    {
    }

    template <typename Data, typename Result>
    CommandVO(EventType<Data, Result> type, std::type_identity_t<Data> requestData,
              std::type_identity_t<Handlers<Result>> requestHandlers)
        : CommandVO(type, std::move(requestData))
    {
        handlers = std::move(requestHandlers);
    }

    QString eventType;
    /// The data as the log may show it.
    QString params;
    std::any data;
    AnyHandlers handlers;

private:
    /// Records may hold passwords and tokens, so their fields are never listed.
    template <typename Data>
    static QString describe(const Data &value)
    {
        if constexpr (std::same_as<Data, NoData>)
            return QStringLiteral("null");
        else if constexpr (std::same_as<Data, QString> || std::is_arithmetic_v<Data>)
            return Value(value).toString();
        else if constexpr (std::derived_from<Data, BaseVO>)
            return value.toString();
        else
            return QStringLiteral("[record]");
    }
};
