#pragma once

#include "base/platform/AppScope.h"
#include "base/util/LogMessage.h"

#include <QObject>

/// The app's one log. Each line goes to the hidden console and to this launch's file.
///
/// Arguments are joined by blanks, and falsy ones are left out. A record shows as a placeholder, never by its fields.
class Logger : public QObject, public Singleton<Logger>
{
    Q_OBJECT

public:
    static constexpr QLatin1StringView DEBUG_MESSAGE_TYPE{"DEBUG_MESSAGE_TYPE"};
    static constexpr QLatin1StringView ERROR_MESSAGE_TYPE{"ERROR_MESSAGE_TYPE"};
    static constexpr QLatin1StringView NETWORK_MESSAGE_TYPE{"NETWORK_MESSAGE_TYPE"};

    template <typename... Args>
    static void logDebug(const Args &...args)
    {
        instance()->write(LogMessage::Kind::Debug, {Value(args)...});
    }

    template <typename... Args>
    static void logNetwork(const Args &...args)
    {
        instance()->write(LogMessage::Kind::Network, {Value(args)...});
    }

    template <typename... Args>
    static void logError(const Args &...args)
    {
        instance()->write(LogMessage::Kind::Error, {Value(args)...});
    }

    /// The only call that `turnOff` silences.
    static void log(const QString &text, QLatin1StringView typeName);
    static void turnOff();
    static void turnOn();
    /// Deletes this launch's file.
    static void clearLog();

    /// The console form of every line of the run.
    const QString &logText() const { return m_logText; }

signals:
    void change();

private:
    friend class AppScope;
    Logger();

    void write(LogMessage::Kind kind, const ValueList &args);
    void appendToFile(const QString &line) const;

    QString m_filePath;
    QString m_logText;
    bool m_enabled = true;
};
