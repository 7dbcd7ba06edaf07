#include "http/HttpsServer.h"

#include "http/HttpConnection.h"

#include <QSslConfiguration>

#include <stdexcept>

HttpsServer::HttpsServer(const QSslConfiguration &identity)
{
    m_listener.setSslConfiguration(identity);
    m_listener.setMaxPendingConnections(256);
    m_listener.setListenBacklogSize(256);
    connect(&m_listener, &QTcpServer::pendingConnectionAvailable, this, &HttpsServer::acceptConnections);
    setOn(true);
}

QString HttpsServer::url() const
{
    return QString("https://127.0.0.1:%1/").arg(m_port);
}

void HttpsServer::setOn(bool on)
{
    if (on == m_listener.isListening())
        return;

    if (on) {
        if (!m_listener.listen(QHostAddress::LocalHost, m_port))
            throw std::runtime_error("Cannot listen: " + m_listener.errorString().toStdString());
        m_port = m_listener.serverPort();
        m_portKeeper.abort();
    } else {
        m_listener.close();
        m_portKeeper.bind(QHostAddress::LocalHost, m_port, QAbstractSocket::ReuseAddressHint);
        for (HttpConnection *connection : findChildren<HttpConnection *>())
            connection->deleteLater();
    }
}

void HttpsServer::acceptConnections()
{
    while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
        auto *connection = new HttpConnection(socket, this);
        connect(connection, &HttpConnection::requested, this,
                [this, connection](const HttpRequest &request) { emit requested(request, connection); });
    }
}
