#pragma once

#include "base/util/CallScope.h"

#include <QImage>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The user's picture, with the buttons that pick another one and remove it.
class ChangeIconComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariant icon READ icon NOTIFY iconChanged)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY iconChanged)

public:
    explicit ChangeIconComponent(QObject *parent);

    QVariant icon() const { return m_icon; }
    bool hasIcon() const { return !m_icon.isNull(); }
    /// A null image shows the default picture.
    void setIcon(const QImage &icon);

    Q_INVOKABLE void pick();
    Q_INVOKABLE void remove();

signals:
    void iconChanged();
    void changeIcon(const QImage &icon);
    void deleteIcon();

private:
    void onPicked(const QImage &image);

    QImage m_icon;
    CallScope m_picking;
};
