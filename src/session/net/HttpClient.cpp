/*
 * Sends each request along one path: secured sets the TLS and redirect rules, and watch counts the
 * reply, ties it to its context and starts the stall timer. get and post then add deliver, which
 * turns the finished reply into one HttpResponse and deletes it. stream stops after watch and
 * leaves reading and deletion to its caller.
 */
#include "session/net/HttpClient.h"

#include "base/platform/AppSettings.h"
#include "base/platform/Timer.h"
#include "session/util/Guard.h"

#include <QNetworkReply>

namespace {

// Without a status the attribute is an invalid variant, which converts to 0.
int statusOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// A buffer size of 0 means unlimited in Qt, so only a reply with a limit can be full.
bool waitsForItsReader(const QNetworkReply &reply)
{
    return reply.readBufferSize() > 0 && reply.bytesAvailable() >= reply.readBufferSize();
}

void abortWhenStalled(QNetworkReply *reply, Clock::Duration timeout)
{
    // As a child of the reply, the timer goes when the reply goes.
    auto *timer = new Timer(reply);
    // The limit runs from the last sign of progress, not from the start: with 30 seconds, a
    // download that brings data every 20 seconds may take minutes.
    const auto restart = [timer, timeout] { timer->start(timeout); };
    QObject::connect(reply, &QNetworkReply::readyRead, timer, restart);
    QObject::connect(reply, &QNetworkReply::uploadProgress, timer, restart);
    QObject::connect(reply, &QNetworkReply::finished, timer, &Timer::stop);
    QObject::connect(timer, &Timer::timeout, reply, [reply] {
        // While the buffer is full Qt reads no more from the network, so the silence is the
        // reader's doing and must not end the transfer.
        if (!reply->isFinished() && !waitsForItsReader(*reply))
            reply->abort();
    });
    restart();
}

} // namespace

HttpClient::HttpClient()
    : m_tls(QSslConfiguration::defaultConfiguration())
{
    m_tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (const QByteArray &authority = AppSettings::instance()->certificateAuthority; !authority.isEmpty())
        m_tls.addCaCertificates(QSslCertificate::fromData(authority));
}

/// A reply announces its end as it is destroyed, which must not pass for a failed request while the app shuts down.
HttpClient::~HttpClient()
{
    // QObject emits destroyed even when its signals are blocked, so the set of replies in flight
    // is still used while the manager deletes them. It therefore has to be declared before the
    // manager, to outlive it.
    for (QNetworkReply *reply : m_manager.findChildren<QNetworkReply *>())
        reply->blockSignals(true);
}

void HttpClient::get(const QUrl &url, const QObject *context, ResponseHandler handler, Clock::Duration timeout)
{
    deliver(watch(m_manager.get(secured(QNetworkRequest(url))), context, timeout), context, std::move(handler));
}

void HttpClient::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body, const QObject *context,
                      ResponseHandler handler)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    deliver(watch(m_manager.post(secured(request), body), context, TRANSFER_TIMEOUT), context, std::move(handler));
}

QNetworkReply *HttpClient::stream(const QNetworkRequest &request, const QObject *context)
{
    return watch(m_manager.get(secured(request)), context, TRANSFER_TIMEOUT);
}

bool HttpClient::succeeded(const QNetworkReply &reply)
{
    // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and fails.
    return reply.error() == QNetworkReply::NoError && statusOf(reply) / 100 == 2;
}

QNetworkRequest HttpClient::secured(QNetworkRequest request) const
{
    request.setSslConfiguration(m_tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

QNetworkReply *HttpClient::watch(QNetworkReply *reply, const QObject *context, Clock::Duration timeout)
{
    m_inFlight.insert(reply);
    const auto landed = [this, reply] { m_inFlight.remove(reply); };
    connect(reply, &QNetworkReply::finished, this, landed);
    // Covers a reply that is deleted before it finishes. Removing the same reply twice does no
    // harm.
    connect(reply, &QObject::destroyed, this, landed);

    // The context may die inside one of the reply's own signals, so the reply cannot simply be its child.
    connect(context, &QObject::destroyed, reply, [reply, landed] {
        // Must come before the abort, which emits finished and would call the handler of a context
        // that is being destroyed. Since finished is now silent, landed is called by hand below.
        reply->blockSignals(true);
        // Qt warns when a reply that already has an error is aborted; deleting it ends it all the same.
        if (reply->error() == QNetworkReply::NoError)
            reply->abort();
        reply->deleteLater();
        landed();
    });
    // A stalled reply is aborted and so finishes with an error, which deliver passes on as a
    // response that is not ok.
    abortWhenStalled(reply, timeout);
    return reply;
}

void HttpClient::deliver(QNetworkReply *reply, const QObject *context, ResponseHandler handler)
{
    connect(reply, &QNetworkReply::finished, context, [reply, handler = std::move(handler)] {
        // Deletion waits for the event loop, so the reply can still be read below, and it is
        // already arranged should the handler throw.
        reply->deleteLater();
        const bool ok = succeeded(*reply);
        const HttpResponse response{.ok = ok,
                                    .status = statusOf(*reply),
                                    .body = ok ? reply->readAll() : QByteArray(),
                                    .error = ok ? QString() : reply->errorString()};
        runGuarded([&] { handler(response); });
    });
}
