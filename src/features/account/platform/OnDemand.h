#pragma once

#include <QPointer>
#include <QString>

class QObject;

/// An object of this module's QML that is made at its first use, so that what it imports is not loaded at start.
/// It belongs to the window.
class OnDemand
{
public:
    explicit OnDemand(QString fileName);

    /// Null without a window, or where its imports are not installed.
    QObject *get();

private:
    QString m_fileName;
    QPointer<QObject> m_object;
};
