#pragma once

#include <QPointer>
#include <QQuickItem>

/// Shows an object's skin, and gives it its own size. Without a size of its own it takes the skin's implicit one.
/// The skin is made when the host first shows, and kept when it hides again.
class ViewHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QObject *view READ view WRITE setView NOTIFY viewChanged)
    /// Magnifies the skin, which is laid out that much smaller and so still fills the host.
    Q_PROPERTY(qreal contentScale READ contentScale WRITE setContentScale NOTIFY contentScaleChanged)

public:
    using QQuickItem::QQuickItem;
    ~ViewHost() override;

    QObject *view() const { return m_view; }
    void setView(QObject *view);

    qreal contentScale() const { return m_contentScale; }
    void setContentScale(qreal scale);

signals:
    void viewChanged();
    void contentScaleChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void loadSkin();
    void dropSkin();
    void takeImplicitSize();
    void layOutSkin();
    void updateSnapshot();

    QPointer<QObject> m_view;
    QPointer<QQuickItem> m_skin;
    qreal m_contentScale = 1;
};
