#include "ui/view/ViewHost.h"

#include "ui/view/CachedView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQmlProperty>

ViewHost::~ViewHost()
{
    dropSkin();
}

void ViewHost::setView(QObject *view)
{
    if (view == m_view)
        return;
    if (m_view)
        m_view->disconnect(this);
    dropSkin();
    m_view = view;
    if (isComponentComplete() && isVisible())
        loadSkin();
    emit viewChanged();
}

void ViewHost::setContentScale(qreal scale)
{
    if (scale == m_contentScale || scale <= 0)
        return;
    m_contentScale = scale;
    layOutSkin();
    emit contentScaleChanged();
}

void ViewHost::componentComplete()
{
    QQuickItem::componentComplete();
    if (isVisible())
        loadSkin();
}

void ViewHost::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && isVisible() && !m_skin && isComponentComplete())
        loadSkin();
}

void ViewHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layOutSkin();
}

void ViewHost::loadSkin()
{
    if (!m_view)
        return;
    auto *skinned = qobject_cast<Skinned *>(m_view);
    const QUrl url = skinned ? skinned->skinUrl() : Skinned::findSkin(*m_view->metaObject());
    if (url.isEmpty()) {
        qmlWarning(this) << m_view->metaObject()->className() << " has no skin";
        return;
    }

    QQmlComponent component(qmlEngine(this), url);
    m_skin = component.isReady() ? qobject_cast<QQuickItem *>(component.beginCreate(qmlEngine(this)->rootContext()))
                                 : nullptr;
    if (m_skin) {
        const QString property = skinned ? skinned->skinProperty() : QStringLiteral("view");
        component.setInitialProperties(m_skin, {{property, QVariant::fromValue(m_view.data())}});
        m_skin->setParent(this);
        m_skin->setParentItem(this);
        m_skin->setTransformOrigin(TopLeft);
        layOutSkin();
        component.completeCreate();
    }
    if (component.isError())
        qmlWarning(this, component.errors());
    if (!m_skin)
        return;

    connect(m_skin, &QQuickItem::implicitWidthChanged, this, &ViewHost::takeImplicitSize);
    connect(m_skin, &QQuickItem::implicitHeightChanged, this, &ViewHost::takeImplicitSize);
    connect(m_view, &QObject::destroyed, this, &ViewHost::dropSkin);
    if (auto *cached = qobject_cast<CachedView *>(m_view))
        connect(cached, &CachedView::rasterizedChanged, this, &ViewHost::updateSnapshot);
    takeImplicitSize();

    if (skinned) {
        skinned->m_skin = m_skin;
        emit skinned->skinChanged();
    }
}

void ViewHost::dropSkin()
{
    delete m_skin;
}

void ViewHost::takeImplicitSize()
{
    setImplicitSize(m_skin->implicitWidth() * m_contentScale, m_skin->implicitHeight() * m_contentScale);
}

void ViewHost::layOutSkin()
{
    if (!m_skin)
        return;
    m_skin->setScale(m_contentScale);
    m_skin->setSize(size() / m_contentScale);
}

void ViewHost::updateSnapshot()
{
    if (!m_skin)
        return;
    // As many pixels as the skin covers on the screen, or the snapshot would be blurred.
    const QSize pixels = m_skin->mapRectToScene(m_skin->boundingRect()).size().toSize();
    QQmlProperty::write(m_skin, "layer.textureSize", pixels);
    QQmlProperty::write(m_skin, "layer.enabled", static_cast<CachedView *>(m_view.data())->isRasterized());
}
