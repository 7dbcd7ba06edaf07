#pragma once

#include <QString>

/// The data of a request that needs none, or the result of a command that has none.
struct NoData
{
};

/// Names one kind of request and fixes what the caller hands in and gets back.
template <typename Data, typename Result>
struct EventType
{
    QLatin1StringView name;

    constexpr explicit EventType(const char *text)
        : name(text)
    {
    }
};
