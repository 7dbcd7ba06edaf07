/*
 * Keeps one state string for the screen and tells listeners when it changes.
 */
#pragma once

#include "features/resources/vo/ResourceConsts.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

/// Holds the resource-centre screen's main state.
class WendrelVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the model")

    Q_PROPERTY(QString state READ state NOTIFY viewStateChanged)

public:
    const QString &state() const { return m_state; }
    // Stores first, then signals, so a listener that reads `state` gets the new value. Setting the
    // current state again emits nothing.
    void setState(const QString &state)
    {
        if (std::exchange(m_state, state) != state)
            emit viewStateChanged(state);
    }
    bool isDetails() const { return m_state == MainViewStates::DETAILS; }

signals:
    void viewStateChanged(const QString &state);

private:
    QString m_state = MainViewStates::DEFAULT;
};
