#pragma once

#include <QObject>
#include <QQmlEngine>

/// Tells from a list's movements when it was pulled past its top and when it has arrived at its end.
class ListEdgeWatcher : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void released(double distancePastTop);
    Q_INVOKABLE void scrolled(double distanceToEnd);

signals:
    void scrolledToStartEvent();
    /// Once for each arrival; bouncing at the end does not repeat it.
    void scrolledToEndEvent();

private:
    bool m_isEndArmed = true;
    int m_lastEndDistance = 0;
};
