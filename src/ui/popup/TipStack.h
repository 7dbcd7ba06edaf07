#pragma once

#include "ui/popup/BaseNotificationTip.h"
#include "ui/view/ObjectList.h"

#include <memory>

/// The open tips, one below the other at the top right.
class TipStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(ObjectList *tips READ tips CONSTANT)
    Q_PROPERTY(qreal right READ right CONSTANT)

public:
    explicit TipStack(QObject *parent = nullptr);

    /// The tip takes its place at the next frame, when its height is known.
    void add(std::unique_ptr<BaseNotificationTip> tip);

    ObjectList *tips() { return &m_open; }
    bool isEmpty() const { return m_open.rowCount() == 0; }
    /// Where the right edges of the tips lie.
    static qreal right();

private:
    void join(BaseNotificationTip *tip);
    void remove(BaseNotificationTip *tip);
    void removeAllButMessages();

    ObjectList m_open{this};
    QList<BaseNotificationTip *> m_stack; ///< Those that have their place, top first.
};
