#include "ui/view/ViewHost.h"

#include "ui/view/CachedView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQmlProperty>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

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

void ViewHost::setBackdrop(const QColor &color)
{
    if (color == m_backdrop)
        return;
    dropPicture();
    if (m_skin)
        QQmlProperty::write(m_skin, "layer.enabled", false);
    m_backdrop = color;
    updateSnapshot();
    emit backdropChanged();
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
    dropPicture();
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
    if (!m_skin || !m_view)
        return;
    const bool rasterized = static_cast<CachedView *>(m_view.data())->isRasterized();
    if (hasPictures()) {
        dropPicture();
        if (rasterized)
            takePicture();
        return;
    }
    // As many pixels as the skin covers on the screen, or the snapshot would be blurred.
    const QSize pixels = m_skin->mapRectToScene(m_skin->boundingRect()).size().toSize();
    QQmlProperty::write(m_skin, "layer.textureSize", pixels);
    QQmlProperty::write(m_skin, "layer.enabled", rasterized);
}

/// A layer costs the software renderer in every frame: it draws the layer anew, blends it, and still works out the
/// regions of every node of the hidden skin. A picture on an opaque backdrop is one node that it copies, while the
/// skin leaves the window. The picture is taken in the next frame, with the backdrop drawn under the skin.
void ViewHost::takePicture()
{
    const QSize pixels = mapRectToScene(boundingRect()).size().toSize();
    if (pixels.isEmpty() || !window())
        return;
    m_grab = grabToImage(pixels);
    if (!m_grab)
        return;
    m_content = Content::Backdrop;
    setFlag(ItemHasContents);
    update();
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this, grab = m_grab.data()] {
        if (grab != m_grab.data() || !m_skin)
            return;
        // The result is kept until the picture goes, since it may not be destroyed while it tells of itself.
        m_picture = grab->image();
        m_content = Content::Picture;
        // Hidden, it would still be in the scene graph; out of the window, it is not.
        m_skin->setParentItem(nullptr);
        update();
    });
}

void ViewHost::dropPicture()
{
    m_grab.reset();
    m_picture = {};
    if (m_content == Content::None)
        return;
    m_content = Content::None;
    if (m_skin)
        m_skin->setParentItem(this);
    update();
}

QSGNode *ViewHost::updatePaintNode(QSGNode *node, UpdatePaintNodeData * /*data*/)
{
    if (m_drawn != m_content) {
        delete node;
        node = nullptr;
        m_drawn = m_content;
    }
    const QRectF bounds = boundingRect();
    if (m_content == Content::Backdrop) {
        auto *backdrop = static_cast<QSGRectangleNode *>(node);
        if (!backdrop)
            backdrop = window()->createRectangleNode();
        backdrop->setColor(m_backdrop);
        backdrop->setRect(bounds);
        return backdrop;
    }
    if (m_content == Content::Picture) {
        auto *picture = static_cast<QSGImageNode *>(node);
        if (!picture) {
            picture = window()->createImageNode();
            picture->setTexture(window()->createTextureFromImage(m_picture));
            picture->setOwnsTexture(true);
            // Pixel for pixel, so no filter need blend them.
            picture->setFiltering(QSGTexture::Nearest);
        }
        picture->setRect(bounds);
        return picture;
    }
    return nullptr;
}
