#pragma once

#include "http/HttpMessage.h"

#include <QObject>
#include <QTimer>

#include <optional>

class QTcpSocket;

/// One client's HTTP/1.1 connection: announces its requests one at a time, and sends each answer whenever and
/// however it is told to. It deletes itself when the client hangs up, so hold it by `QPointer`.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    HttpConnection(QTcpSocket *socket, QObject *parent);

    /// Answers the request that was announced last.
    void respond(const HttpResponse &response, const Delivery &delivery = {});

signals:
    void requested(const HttpRequest &request);

private:
    void readRequest();
    bool readHead();
    void sendNextPiece();
    void refuse();

    QTcpSocket *m_socket;
    QByteArray m_received;
    std::optional<HttpRequest> m_request; ///< Set from the end of its head until its answer has been sent.
    qsizetype m_bodyLength = 0;
    bool m_answering = false;

    QTimer m_pacer;
    QByteArray m_unsent;
    Delivery m_delivery;
};
