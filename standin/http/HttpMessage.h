#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

/// One HTTP request, received whole.
struct HttpRequest
{
    QByteArray verb;
    QString path;
    QString query;
    QMap<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;
};

/// One HTTP response. Its length is worked out when it is sent.
struct HttpResponse
{
    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body = {};
    QMap<QByteArray, QByteArray> headers = {};
};

/// How a response travels: at once and whole, unless a script says otherwise.
struct Delivery
{
    int bytesPerSecond = 0; ///< 0 sends the body in one piece.
    bool cutOff = false;    ///< Announces the whole body, sends half of it and hangs up.
};
