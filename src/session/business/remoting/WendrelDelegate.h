#pragma once

#include "base/reflections/Value.h"
#include "session/business/remoting/BaseDelegate.h"

#include <QString>

/// Posts one JSON request to the resource-centre server, after a check of the connection. It never retries, and the
/// request does not need the delegate once it has been made.
class WendrelDelegate
{
public:
    WendrelDelegate(QString gatewayURL, Responder responder);

    /// Sends `fields` with the user's token and curriculum type. A user must be logged in; one who logs out during
    /// the check sends nothing and hears nothing.
    void call(const QString &path, Record fields = {}) const;

private:
    QString m_gatewayURL;
    Responder m_responder;
};
