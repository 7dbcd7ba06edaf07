#pragma once

#include "ui/components/PaintedItem.h"

#include <QVariant>

/// A user's own picture, whole and on white, or else the default one.
class UserIcon : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// A `QImage`, which the QML tools do not know as a type.
    Q_PROPERTY(QVariant image MEMBER m_image NOTIFY imageChanged)

public:
    explicit UserIcon(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void imageChanged();

private:
    QVariant m_image;
};
