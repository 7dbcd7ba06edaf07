#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// A row of the settings screen that has a Save button of its own.
class SettingsRow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    /// Without the permission the row has no button.
    Q_PROPERTY(bool editable READ isEditable NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool saved READ isSaved NOTIFY changed)

public:
    using QObject::QObject;

    QString text() const { return m_text; }
    bool isEditable() const { return m_editable; }
    virtual bool canSave() const = 0;
    /// The button says that the server has confirmed, until the next edit.
    bool isSaved() const { return m_saved; }
    void setSaved(bool saved);

    Q_INVOKABLE void edit(const QString &text);
    Q_INVOKABLE virtual void save() = 0;

signals:
    void changed();

protected:
    void show(const QString &text, bool editable);

private:
    QString m_text;
    bool m_editable = false;
    bool m_saved = false;
};
