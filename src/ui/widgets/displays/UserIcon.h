#pragma once

#include "ui/components/PaintedItem.h"

#include <QImage>

/// A user's own picture, whole and on white, or else the default one.
class UserIcon : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image MEMBER m_image NOTIFY imageChanged)

public:
    explicit UserIcon(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void imageChanged();

private:
    QImage m_image;
};
