#pragma once

#include <QObject>
#include <QPoint>
#include <QtQml/qqmlregistration.h>

/// Moves a spinner's band one row for each notch of the mouse wheel, however slowly or quickly it turns. A wheel
/// with finer steps moves it once its steps add up to a notch.
class SpinnerWheel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Takes a wheel event's angle over a list of `count` rows whose band holds row `index`.
    Q_INVOKABLE void turn(QPoint angleDelta, int index, int count);

signals:
    /// The row that the band moves to.
    void stepped(int index);

private:
    /// Of a notch not yet complete; its sign is the direction of the turn.
    int m_partial = 0;
};
