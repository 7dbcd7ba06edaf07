#pragma once

#include <QColor>
#include <QQuickItem>

/// What the text inputs do beyond Qt's own editing.
class InputRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasClearButtons READ hasClearButtons CONSTANT)

public:
    using QObject::QObject;

    static bool hasClearButtons();
    /// Empties a field as its user would: its `text` binding stays, and it announces `textEdited`.
    Q_INVOKABLE static void clear(QQuickItem *field);
    /// Empties a field that shows the stand-in for a stored password.
    Q_INVOKABLE static void clearPlaceholder(QQuickItem *field);
    Q_INVOKABLE static QColor colorOfLevel(int passwordStrength);
};
