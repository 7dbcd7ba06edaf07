#include "http/HttpConnection.h"

#include <QTcpSocket>
#include <QUrl>

#include <algorithm>

namespace {

constexpr qsizetype MAX_REQUEST_SIZE = 16 * 1024 * 1024;
constexpr int PIECES_PER_SECOND = 20;
constexpr QByteArrayView END_OF_HEAD = "\r\n\r\n";

QByteArray headOf(const HttpResponse &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status);
    head += response.status < 400 ? " OK\r\n" : " Error\r\n";
    head += "content-type: " + response.contentType + "\r\n";
    head += "content-length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto &[name, value] : response.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_pacer.setInterval(1000 / PIECES_PER_SECOND);

    connect(&m_pacer, &QTimer::timeout, this, &HttpConnection::sendNextPiece);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readRequest);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // The first request may have come in together with the end of the handshake.
    QTimer::singleShot(0, this, &HttpConnection::readRequest);
}

void HttpConnection::respond(const HttpResponse &response, const Delivery &delivery)
{
    m_delivery = delivery;
    m_unsent = m_request->verb == "HEAD" ? QByteArray() : response.body;
    if (delivery.cutOff)
        m_unsent.truncate(m_unsent.size() / 2);

    m_socket->write(headOf(response));
    m_pacer.start();
    sendNextPiece();
}

void HttpConnection::readRequest()
{
    m_received += m_socket->readAll();
    if (m_received.size() > MAX_REQUEST_SIZE)
        return refuse();
    if (m_answering || (!m_request && !readHead()) || m_received.size() < m_bodyLength)
        return;

    m_request->body = m_received.first(m_bodyLength);
    m_received.remove(0, m_bodyLength);
    m_answering = true;
    emit requested(HttpRequest(*m_request));
}

bool HttpConnection::readHead()
{
    const qsizetype headLength = m_received.indexOf(END_OF_HEAD);
    if (headLength < 0)
        return false;
    QByteArrayList lines = m_received.first(headLength).split('\n');
    m_received.remove(0, headLength + END_OF_HEAD.size());

    const QByteArrayList firstLine = lines.takeFirst().trimmed().split(' ');
    const QUrl target = QUrl::fromEncoded(firstLine.value(1));
    HttpRequest request;
    request.verb = firstLine.value(0);
    request.path = target.path();
    request.query = target.query();
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }

    m_bodyLength = request.headers.value("content-length").toInt();
    if (firstLine.size() != 3 || m_bodyLength < 0 || request.headers.contains("transfer-encoding")) {
        refuse();
        return false;
    }
    m_request = request;
    return true;
}

void HttpConnection::sendNextPiece()
{
    const qsizetype pieceSize =
        m_delivery.bytesPerSecond > 0 ? std::max(1, m_delivery.bytesPerSecond / PIECES_PER_SECOND) : m_unsent.size();
    m_socket->write(m_unsent.left(pieceSize));
    m_unsent.remove(0, pieceSize);
    if (!m_unsent.isEmpty())
        return;

    m_pacer.stop();
    if (m_delivery.cutOff || m_request->headers.value("connection").toLower() == "close")
        return m_socket->disconnectFromHost();
    m_request.reset();
    m_answering = false;
    QTimer::singleShot(0, this, &HttpConnection::readRequest);
}

void HttpConnection::refuse()
{
    m_answering = true;
    m_received.clear();
    m_socket->write(headOf({.status = 400}));
    m_socket->disconnectFromHost();
}
