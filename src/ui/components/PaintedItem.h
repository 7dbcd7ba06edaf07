#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// The base of every item drawn with a QPainter. Subclasses paint in design pixels; the base keeps the texture as fine
/// as the scale at which the item reaches the screen, and repaints when the colour scheme changes.
class PaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedItem(QQuickItem *parent = nullptr);

    /// Whether it shows something of the screen's content, such as a chart or a picture, over its whole bounds, so
    /// that a help text must not lie over it; an outline or a ground does not.
    virtual bool showsContent() const { return true; }
    /// Where the texts that it paints lie, each as far as its characters reach, in its own coordinates, so that a help
    /// text can keep clear of them as it keeps clear of the screen's text items.
    virtual QList<QRectF> paintedTexts() const { return {}; }

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void followWindow(QQuickWindow *window);
    void fitTextureToScreen();

    QMetaObject::Connection m_frameConnection;
};
