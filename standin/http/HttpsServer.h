#pragma once

#include "http/HttpMessage.h"

#include <QObject>
#include <QSslServer>
#include <QTcpSocket>

class HttpConnection;

/// An HTTPS server on a free loopback port. It is our own because the scripts need what a ready-made server keeps
/// out of reach: late, slow and broken answers.
class HttpsServer : public QObject
{
    Q_OBJECT

public:
    /// Starts listening; throws `std::runtime_error` when it cannot.
    explicit HttpsServer(const QSslConfiguration &identity);

    /// The base address, ending in "/".
    QString url() const;

    /// Off, it drops its connections and refuses new ones; on again, it is back at the same address.
    void setOn(bool on);

signals:
    void requested(const HttpRequest &request, HttpConnection *connection);

private:
    void acceptConnections();

    QSslServer m_listener;
    QTcpSocket m_portKeeper; ///< Keeps other programs from taking the port while the server is off.
    quint16 m_port = 0;
};
