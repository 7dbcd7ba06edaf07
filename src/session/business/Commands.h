#pragma once

#include "base/platform/AppScope.h"
#include "base/reflections/TransformerUtil.h"
#include "session/business/Command.h"
#include "session/business/CommandVO.h"
#include "session/business/RemoteCommand.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

/// The registry through which every request is run, by its event type. See docs/requests.md.
class Commands : public QObject, public Singleton<Commands>
{
    Q_OBJECT

public:
    /// Serves `type` with a new `CommandClass(arguments...)` for each request. A later registration wins.
    template <typename CommandClass, typename Data, typename Result, typename... Arguments>
    requires std::derived_from<CommandClass, Command<Data, Result>>
    static void add(EventType<Data, Result> type, Arguments... arguments)
    {
        instance()->m_factories.insert(
            type.name, [... arguments = std::move(arguments)] { return std::make_unique<CommandClass>(arguments...); });
    }

    /// Serves `type` with one operation of `MainDelegate`, whose answer `convert` turns into the result.
    template <typename Data, typename Result>
    static void addRemote(EventType<Data, Result> type, std::type_identity_t<RemoteOperation<Data>> operation,
                          CommandOptions options = {},
                          std::type_identity_t<AnswerConverter<Result>> convert = TransformerUtil::convert<Result>)
    {
        add<RemoteCommand<Data, Result>>(type, std::move(operation), options, std::move(convert));
    }

    template <typename Data, typename Result>
    static bool isRegistered(EventType<Data, Result> type)
    {
        return instance()->m_factories.contains(type.name);
    }

    /// The names of every event type that something serves.
    static QStringList registeredTypes() { return instance()->m_factories.keys(); }

    template <typename Data, typename Result>
    static void runEvent(EventType<Data, Result> type, std::type_identity_t<Data> data = {})
    {
        runCommand(CommandVO(type, std::move(data)));
    }

    template <typename Data, typename Result>
    static void runEvent(EventType<Data, Result> type, std::type_identity_t<Data> data,
                         std::type_identity_t<Handlers<Result>> handlers)
    {
        runCommand(CommandVO(type, std::move(data), std::move(handlers)));
    }

    /// Throws std::logic_error for an event type that nothing serves.
    static void runCommand(const CommandVO &request);

private:
    friend class AppScope;
    Commands() = default;

    void start(const CommandVO &request, const std::optional<QString> &token);
    void startOnceConnected(const CommandVO &request, const std::optional<QString> &token);

    QHash<QString, std::function<std::unique_ptr<BaseCommand>()>> m_factories;
};
