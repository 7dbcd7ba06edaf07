#pragma once

#include "base/platform/AppScope.h"
#include "base/platform/Clock.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QSet>
#include <QSslConfiguration>

#include <chrono>
#include <functional>

class QNetworkReply;

/// The outcome of a request whose body is read in one piece.
struct HttpResponse
{
    /// The whole body has arrived, with a status of 2xx.
    bool ok = false;
    /// 0 when the server sent no status.
    int status = 0;
    QByteArray body;
    QString error;
};

/// The app's one way onto the network. Certificates are always checked, a redirect never leaves the server that was
/// asked, a transfer that stalls is aborted, and so is one whose context object dies.
class HttpClient : public QObject, public Singleton<HttpClient>
{
    Q_OBJECT

public:
    using ResponseHandler = std::function<void(const HttpResponse &)>;

    /// How long a transfer may go without progress.
    static constexpr std::chrono::seconds TRANSFER_TIMEOUT{30};

    ~HttpClient() override;

    void get(const QUrl &url, const QObject *context, ResponseHandler handler,
             Clock::Duration timeout = TRANSFER_TIMEOUT);
    void post(const QUrl &url, const QByteArray &contentType, const QByteArray &body, const QObject *context,
              ResponseHandler handler);

    /// Starts a GET whose body the caller reads as it arrives. The reply lives until `context` dies or the caller
    /// deletes it with `deleteLater`. A reply that only waits for its limited read buffer to be read has not stalled.
    QNetworkReply *stream(const QNetworkRequest &request, const QObject *context);
    /// Whether a finished reply has brought its whole body, with a status of 2xx.
    static bool succeeded(const QNetworkReply &reply);

    int requestsInFlight() const { return static_cast<int>(m_inFlight.size()); }

    /// What every request of the app carries: the trusted authorities, and redirects that stay on one server. Safe to
    /// call from any thread, for a request that is sent from a thread of its own.
    QNetworkRequest secured(QNetworkRequest request) const;

private:
    friend class AppScope;
    HttpClient();

    QNetworkReply *watch(QNetworkReply *reply, const QObject *context, Clock::Duration timeout);
    static void deliver(QNetworkReply *reply, const QObject *context, ResponseHandler handler);

    QSslConfiguration m_tls;
    QSet<const QObject *> m_inFlight;
    QNetworkAccessManager m_manager;
};
