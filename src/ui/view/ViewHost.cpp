#include "ui/view/ViewHost.h"

#include "ui/view/CachedView.h"

#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQmlInfo>
#include <QQmlProperty>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>

namespace {

/// Scales by a factor of its own on each axis.
class AxisScale : public QQuickTransform
{
public:
    AxisScale(QSizeF factors, QQuickItem *item)
        : QQuickTransform(item)
        , m_factors(factors)
    {
        appendToItem(item);
    }

    void applyTo(QMatrix4x4 *matrix) const override
    {
        matrix->scale(float(m_factors.width()), float(m_factors.height()));
    }

private:
    QSizeF m_factors;
};

/// Where the window draws the item's origin, to the last bit: each item's transform as the scene graph holds it, in
/// single precision, and their product as the software renderer forms it, from the root down, in double precision.
QPointF drawnOrigin(QQuickItem *item)
{
    QList<QQuickItem *> chain;
    for (QQuickItem *link = item; link; link = link->parentItem())
        chain.prepend(link);
    QTransform combined;
    for (QQuickItem *link : std::as_const(chain)) {
        QMatrix4x4 local;
        if (link->x() != 0 || link->y() != 0)
            local.translate(float(link->x()), float(link->y()));
        QQmlListProperty<QQuickTransform> transforms = link->transform();
        for (qsizetype i = transforms.count(&transforms) - 1; i >= 0; --i)
            transforms.at(&transforms, i)->applyTo(&local);
        if (link->scale() != 1 || link->rotation() != 0) {
            const QPointF origin = link->transformOriginPoint();
            local.translate(float(origin.x()), float(origin.y()));
            local.scale(float(link->scale()));
            local.rotate(float(link->rotation()), 0, 0, 1);
            local.translate(float(-origin.x()), float(-origin.y()));
        }
        combined = local.toTransform() * combined;
    }
    return combined.map(QPointF());
}

} // namespace

/// What a skin is drawn on for a grab: an opaque sheet whose units are the screen's pixels, so that the drawing is
/// made as the window draws the view, every edge and glyph on the pixel where it shows. The skin lies on it at its own
/// place, in its own units. In sight it lies where the host is, scaled back to the screen's pixels. Off the screen it
/// lies right of the window, where no finger reaches it and the software renderer draws none of it, and where the
/// scene graph still keeps the skin as current as one in sight.
class ViewHost::PictureFrame : public QQuickItem
{
public:
    PictureFrame(ViewHost *host, QQuickItem *skin, Site site)
        : QQuickItem(host)
        , m_color(host->backdrop().isValid() ? host->backdrop() : QColor(Qt::transparent))
    {
        QRectF scene = host->mapRectToScene(host->boundingRect());
        const QSizeF scale(scene.width() / host->width(), scene.height() / host->height());
        scene.moveTopLeft(drawnOrigin(host));
        // An edge a rounding error short of a whole pixel covers nothing of the one before it.
        constexpr qreal ROUNDING = 1e-3;
        const QRect pixels = scene.adjusted(ROUNDING, ROUNDING, -ROUNDING, -ROUNDING).toAlignedRect();
        const QPointF offset = scene.topLeft() - pixels.topLeft();

        const QPointF inHost(-offset.x() / scale.width(), -offset.y() / scale.height());
        setFlag(ItemHasContents);
        const bool offScreen = site == Site::OffScreen;
        setParentItem(offScreen ? host->window()->contentItem() : host);
        setPosition(offScreen ? QPointF(host->window()->width() + 1, 0) : inHost);
        setSize(pixels.size());
        // Whatever the skin draws at the scale at which it shows, such as a painted chart, it draws so here too.
        if (!offScreen)
            new AxisScale({1 / scale.width(), 1 / scale.height()}, this);
        m_rectInHost = {inHost, QSizeF(pixels.width() / scale.width(), pixels.height() / scale.height())};

        auto *holder = new QQuickItem(this);
        holder->setParentItem(this);
        holder->setPosition(offset);
        new AxisScale(scale, holder);
        skin->setParentItem(holder);
    }

    /// Where a picture of it lies, in the host's units.
    QRectF rectInHost() const { return m_rectInHost; }

    /// Draws the frame and the skin on it once; the result tells when that is done.
    QSharedPointer<QQuickItemGrabResult> grab() { return grabToImage(size().toSize()); }

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData * /*data*/) override
    {
        auto *backdrop = static_cast<QSGRectangleNode *>(node);
        if (!backdrop)
            backdrop = window()->createRectangleNode();
        backdrop->setColor(m_color);
        backdrop->setRect(boundingRect());
        return backdrop;
    }

private:
    QColor m_color;
    QRectF m_rectInHost;
};

/// Makes a skin, at once or a little in each idle frame, on the host from its first binding on, in a context of its
/// own. A host that gives the skin up ends the making with `abandon`.
class ViewHost::SkinIncubator : public QObject, public QQmlIncubator
{
public:
    SkinIncubator(ViewHost *host, IncubationMode mode)
        : QQmlIncubator(mode)
        , m_host(host)
        , m_context(std::make_unique<QQmlContext>(qmlEngine(host)->rootContext()))
    {
    }

    void create(QQmlComponent &component) { component.create(*this, m_context.get()); }

    /// Keeps nothing of a skin that is still being made, whatever step it is in. Resetting the incubator would not
    /// do: once the skin is completing its bindings and parts, that leaves it where `placeSkin` put it, and counts it
    /// as being made until the engine goes. `clear` ends the making and deletes the skin, later, since one of its own
    /// handlers may be running. Meanwhile it is out of the host and the window, and with its context gone its
    /// bindings, which read the view, no longer run: the view may go first.
    void abandon()
    {
        m_host = nullptr;
        if (m_placed && status() == Loading) {
            m_placed->setParentItem(nullptr);
            m_placed->setParent(nullptr);
        }
        clear();
        m_context.reset();
        // A step of the incubator's own, such as a forced completion, may be what called for this.
        deleteLater();
    }

protected:
    void setInitialState(QObject *object) override
    {
        m_placed = qobject_cast<QQuickItem *>(object);
        if (m_placed && m_host)
            m_host->placeSkin(m_placed);
    }

    void statusChanged(Status status) override
    {
        if (!m_host)
            return;
        if (status == Ready)
            m_host->adoptSkin(qobject_cast<QQuickItem *>(object()));
        else if (status == Error)
            qmlWarning(m_host, errors());
    }

private:
    ViewHost *m_host;
    std::unique_ptr<QQmlContext> m_context;
    /// The skin from its first binding on, before it is made.
    QPointer<QQuickItem> m_placed;
};

ViewHost::ViewHost(QQuickItem *parent)
    : QQuickItem(parent)
{
}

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
    if (auto *skinned = qobject_cast<Skinned *>(view))
        connect(skinned, &Skinned::standingByChanged, this, &ViewHost::updateSkin);
    updateSkin();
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
    endWarmUp();
    dropPicture();
    if (m_skin)
        QQmlProperty::write(m_skin, "layer.enabled", false);
    m_backdrop = color;
    updatePicture();
    emit backdropChanged();
}

void ViewHost::componentComplete()
{
    QQuickItem::componentComplete();
    updateSkin();
}

void ViewHost::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged) {
        updateSkin();
        if (isVisible()) {
            // The skin shows now: a drawing of it off the screen would only take it out of sight again.
            endWarmUp();
            // A picture that could not be taken out of sight, as of a host of no size.
            if (m_content == Content::None && !m_frame)
                updatePicture();
        }
    } else if (change == ItemSceneChange && value.window) {
        updateSkin();
        updatePicture();
    }
}

void ViewHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layOutSkin();
}

/// When the skin is made: each change that may bear on it asks here (the view, the host's completion, its visibility
/// and window, whether the view stands by).
/// - A host that shows draws its skin in this very frame: the skin is made at once, or the one being made ahead is
///   finished at once.
/// - Creating a page's skin the first time it comes into sight holds the interface thread for tens of milliseconds, in
///   the middle of the move that brings it. A view that stands by is one that will come into sight so, as the panel's
///   first page does under a finger that drags the panel out; out of sight, in a window, its skin is made ahead, a
///   little in each idle frame, where the window's incubation drives it.
/// - Any other host makes none: the panel, the tour, the help and the log console cost nothing until they show.
/// Once made, a skin stays until the view changes or goes.
void ViewHost::updateSkin()
{
    if (!isComponentComplete() || !m_view || m_skin)
        return;
    const auto *skinned = qobject_cast<const Skinned *>(m_view.data());
    if (isVisible())
        makeSkinNow();
    else if (window() && skinned && skinned->isStandingBy())
        makeSkinAhead();
}

void ViewHost::makeSkinNow()
{
    if (m_incubator && m_incubator->isLoading())
        m_incubator->forceCompletion();
    else
        createSkin(QQmlIncubator::Synchronous);
}

void ViewHost::makeSkinAhead()
{
    if (!m_incubator || !m_incubator->isLoading())
        createSkin(QQmlIncubator::Asynchronous);
}

void ViewHost::createSkin(QQmlIncubator::IncubationMode mode)
{
    auto *skinned = qobject_cast<Skinned *>(m_view);
    const QUrl url = skinned ? skinned->skinUrl() : Skinned::findSkin(*m_view->metaObject());
    if (url.isEmpty()) {
        qmlWarning(this) << m_view->metaObject()->className() << " has no skin";
        return;
    }

    if (m_incubator)
        m_incubator.release()->abandon();
    m_component = std::make_unique<QQmlComponent>(qmlEngine(this), url);
    if (!m_component->isReady()) {
        qmlWarning(this, m_component->errors());
        return;
    }
    // A skin of a view that is gone, made or not, is no one's.
    connect(m_view, &QObject::destroyed, this, &ViewHost::dropSkin, Qt::UniqueConnection);
    m_incubator = std::make_unique<SkinIncubator>(this, mode);
    const QString property = skinned ? skinned->skinProperty() : QStringLiteral("view");
    m_incubator->setInitialProperties({{property, QVariant::fromValue(m_view.data())}});
    m_incubator->create(*m_component);
}

void ViewHost::placeSkin(QQuickItem *skin)
{
    skin->setParent(this);
    skin->setParentItem(this);
    skin->setTransformOrigin(TopLeft);
    skin->setScale(m_contentScale);
    skin->setSize(size() / m_contentScale);
}

void ViewHost::adoptSkin(QQuickItem *skin)
{
    if (!skin)
        return;
    m_skin = skin;
    QQmlEngine::setObjectOwnership(skin, QQmlEngine::CppOwnership);
    connect(m_skin, &QQuickItem::implicitWidthChanged, this, &ViewHost::takeImplicitSize);
    connect(m_skin, &QQuickItem::implicitHeightChanged, this, &ViewHost::takeImplicitSize);
    if (auto *cached = qobject_cast<CachedView *>(m_view))
        connect(cached, &CachedView::rasterizedChanged, this, &ViewHost::updatePicture);
    layOutSkin();
    takeImplicitSize();

    if (auto *skinned = qobject_cast<Skinned *>(m_view)) {
        skinned->m_skin = m_skin;
        emit skinned->skinChanged();
    }
    if (!isVisible())
        warmSkin();
}

void ViewHost::dropSkin()
{
    endWarmUp();
    dropPicture();
    delete m_skin;
    if (m_incubator)
        m_incubator.release()->abandon();
    m_component.reset();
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

/// A snapshot spares the software renderer, which draws every node of a moving view anew in each frame. A hardware
/// scene graph draws the live skin as cheaply, and there every picture and layer also takes a texture and a render
/// target, freed and taken again at other sizes with every opening, whose memory the heap kept: on OpenGL the app grew
/// by megabytes with every training opened. So there the skin stays.
bool ViewHost::takesSnapshots() const
{
    return window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

/// Whether the host shows a snapshot of its skin, and so when a picture is taken: each change that may bear on it asks
/// here. The view asks for its snapshot, and for a new one (`CachedView::rasterize`, `invalidateCachedImage`): its
/// owner knows when nothing moves, and the details panel asks in the frame before it moves. The host asks when what a
/// snapshot is taken on changes: the backdrop, the window and its renderer, and the host coming into sight with none
/// taken. Only a cached view has a snapshot, and only in a window that renders in software.
void ViewHost::updatePicture()
{
    const auto *cached = qobject_cast<const CachedView *>(m_view.data());
    if (!m_skin || !cached || !takesSnapshots())
        return;
    const bool rasterized = cached->isRasterized();
    if (hasPictures()) {
        if (rasterized)
            takePicture();
        else
            dropPicture();
        return;
    }
    // As many pixels as the skin covers on the screen, or the snapshot would be blurred.
    const QSize pixels = m_skin->mapRectToScene(m_skin->boundingRect()).size().toSize();
    QQmlProperty::write(m_skin, "layer.textureSize", pixels);
    QQmlProperty::write(m_skin, "layer.enabled", rasterized);
}

/// Where a picture is taken. A live skin in sight is taken where it shows, so that the window draws the same meanwhile.
/// Out of sight the scene graph does not keep up with the skin, and a picture taken there would show it as it last was
/// in sight; so it is taken off the screen, as is a new picture of a view whose old one shows until the new one is
/// ready.
ViewHost::Site ViewHost::pictureSite() const
{
    return !isVisible() || m_content == Content::Picture ? Site::OffScreen : Site::InSight;
}

/// A layer costs the software renderer in every frame: it draws the layer anew, blends it, and still works out the
/// regions of every node of the hidden skin. A picture on an opaque backdrop is one node that it copies, while the
/// skin leaves the window. The picture is taken in the next frame, of the skin on a frame of the backdrop's colour.
void ViewHost::takePicture()
{
    if (!window() || width() <= 0 || height() <= 0)
        return;
    endWarmUp();
    setFlag(ItemHasContents);
    auto *frame = new PictureFrame(this, m_skin, pictureSite());
    removeFrame();
    m_frame = frame;
    m_grab = frame->grab();
    if (!m_grab) {
        dropPicture();
        return;
    }
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this, grab = m_grab.data()] {
        if (grab != m_grab.data() || !m_skin || !m_frame)
            return;
        // The result is kept until the picture goes, since it may not be destroyed while it tells of itself.
        m_picture = grab->image();
        ++m_pictureSerial;
        m_pictureRect = m_frame->rectInHost();
        m_content = Content::Picture;
        // Hidden, it would still be in the scene graph; out of the window, it is not.
        m_skin->setParentItem(nullptr);
        removeFrame();
        update();
    });
}

void ViewHost::removeFrame()
{
    if (!m_frame)
        return;
    m_frame->setParentItem(nullptr);
    m_frame->deleteLater();
    m_frame = nullptr;
}

void ViewHost::dropPicture()
{
    m_grab.reset();
    m_picture = {};
    if (m_skin && (m_frame || m_content == Content::Picture))
        m_skin->setParentItem(this);
    removeFrame();
    if (std::exchange(m_content, Content::None) != Content::None)
        update();
}

/// A skin made ahead still has its nodes to make, its layouts to settle and its glyphs to draw the first time it shows.
/// Where pictures are taken, in software, it does all that once off the screen, in a grab that is thrown away. On
/// OpenGL it does not: there, in a real window, the first frame that drew the wide page cost the render thread as much
/// after such a grab as without one (a median of 31 ms against 32 ms, in six starts each), and the grab itself, which
/// reads its pixels back, cost it a frame of 20 to 161 ms while the panel slid in.
void ViewHost::warmSkin()
{
    if (!takesSnapshots() || !m_skin || m_warmUp || m_frame || width() <= 0 || height() <= 0)
        return;
    m_warmUp = new PictureFrame(this, m_skin, Site::OffScreen);
    m_warmUpGrab = m_warmUp->grab();
    if (!m_warmUpGrab) {
        endWarmUp();
        return;
    }
    connect(m_warmUpGrab.data(), &QQuickItemGrabResult::ready, this, [this, grab = m_warmUpGrab.data()] {
        // The result may not be destroyed while it tells of itself.
        QMetaObject::invokeMethod(
            this,
            [this, grab] {
                if (grab == m_warmUpGrab.data())
                    endWarmUp();
            },
            Qt::QueuedConnection);
    });
}

void ViewHost::endWarmUp()
{
    m_warmUpGrab.reset();
    if (!m_warmUp)
        return;
    if (m_skin)
        m_skin->setParentItem(this);
    m_warmUp->setParentItem(nullptr);
    m_warmUp->deleteLater();
    m_warmUp = nullptr;
}

QSGNode *ViewHost::updatePaintNode(QSGNode *node, UpdatePaintNodeData * /*data*/)
{
    if (m_drawn != m_content || m_drawnSerial != m_pictureSerial) {
        delete node;
        node = nullptr;
        m_drawn = m_content;
        m_drawnSerial = m_pictureSerial;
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
        picture->setRect(m_pictureRect);
        return picture;
    }
    return nullptr;
}
