#pragma once

#include "base/platform/AppSettings.h"
#include "base/reflections/Value.h"

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

/// The stand-in servers, as a process of this test's own with fresh sample data; see standin/README.md.
///
///     StandIn standIn;
///     restartScope(standIn.settings());
///     standIn.script("get_products", {.errorDetails = "No quota"});
///
/// Every function blocks until the stand-in has answered, without running the event loop, and throws
/// `std::runtime_error` when it does not.
class StandIn
{
    Q_DISABLE_COPY_MOVE(StandIn)

public:
    /// The password of all sample accounts: "coach", "trainee", "twoclinics" and the others.
    static constexpr QLatin1StringView PASSWORD{"otter42"};

    static constexpr QLatin1StringView GATEWAYS{"gateway"};
    static constexpr QLatin1StringView FIRST_GATEWAY{"gateway1"};
    static constexpr QLatin1StringView SECOND_GATEWAY{"gateway2"};
    static constexpr QLatin1StringView RESOURCE_CENTRE{"resources"};
    static constexpr QLatin1StringView MEDIA{"media"};

    struct Script
    {
        // What is answered; with none of these, the usual answer.
        std::optional<Value> value;
        std::optional<Value> errorDetails;
        std::optional<Value> fault; ///< Its description.
        std::optional<Value> status;
        std::optional<QByteArray> body;
        Record headers;

        // How it is sent.
        std::chrono::milliseconds delay{};
        bool hold = false; ///< Until `release`.
        bool silence = false;
        bool cutOff = false;
        int bytesPerSecond = 0;

        // When it applies.
        QString server; ///< Any when empty.
        int times = 0;  ///< Until `clearScripts` when 0. A failed call is sent again to the other gateway.
    };

    /// A request that the stand-in received.
    struct Call
    {
        QString server;
        QString verb;
        QString path;
        QString query;
        Record headers; ///< Of HTTP, by lower-case name.
        QString method;
        Value credentials; ///< Undefined without that header.
        Value args;        ///< A method's list of arguments, or the JSON that was posted.
    };

    struct Response
    {
        int status = 0;
        QByteArray head;
        QByteArray body;
    };

    /// Takes further command-line options, such as `{"--trainings", "500"}`.
    explicit StandIn(const QStringList &options = {});
    ~StandIn();

    const AppSettings &settings() const { return m_settings; }
    QString settingsFile() const { return m_folder.filePath("settings.json"); }

    /// A target is a method's name, a path such as "/clientsettings.json" or "/wendrel/init/", or "*" for all.
    void script(const QString &target, const Script &script) const;
    void clearScripts() const;
    /// Sends the held answers and counts them. The script goes on holding later ones.
    int release(const QString &target = "*") const;
    /// A gateway or the media server that is off refuses connections.
    void setOn(const QString &server, bool on) const;

    /// In the order of their arrival.
    QList<Call> calls(const QString &target = "*") const;
    void clearCalls() const;

    // These go past the app, to prepare a test or to see what was saved. They too are listed and scripted.

    /// Logs in and gives the user record.
    Value logIn(const QString &userName) const;
    /// A method's result or fault, asked with the token and on the gateway path of a user record, if one is given.
    Value call(const QString &method, const ValueList &args, const Value &user = {}) const;
    /// A GET, or a POST when there is a body. Each header line ends in "\r\n".
    Response fetch(const QString &url, const QByteArray &body = {}, const QByteArray &headerLines = {}) const;

private:
    Value control(const QString &command, const Record &args = {}) const;

    QTemporaryDir m_folder;
    QProcess m_process;
    AppSettings m_settings;
};
