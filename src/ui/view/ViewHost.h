#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QSharedPointer>

#include <memory>

class QQmlComponent;
class QQuickItemGrabResult;

/// Shows an object's skin, and gives it its own size. Without a size of its own it takes the skin's implicit one.
/// The skin is made when the host first shows, and kept when it hides again. For a view that stands by, it is made
/// ahead while the host is out of sight, a little in each idle frame, and, where snapshots are taken, drawn once off
/// the screen, so that the host's first showing, as under a finger that drags it in, finds it ready: `updateSkin`
/// decides. A cached view's snapshot, and where its picture is taken, `updatePicture` decides. A host whose view
/// changes or goes, or that goes itself, keeps nothing of the old view's skin, made or half made.
class ViewHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QObject *view READ view WRITE setView NOTIFY viewChanged)
    /// Magnifies the skin, which is laid out that much smaller and so still fills the host.
    Q_PROPERTY(qreal contentScale READ contentScale WRITE setContentScale NOTIFY contentScaleChanged)
    /// The opaque colour on which the view lies. With one, a snapshot is a still picture of the view on that colour,
    /// which the software renderer copies rather than blends, and the live skin leaves the window meanwhile. Without
    /// one, a snapshot is a layer of the scene graph. Only the software renderer takes snapshots.
    Q_PROPERTY(QColor backdrop READ backdrop WRITE setBackdrop NOTIFY backdropChanged)

public:
    explicit ViewHost(QQuickItem *parent = nullptr);
    ~ViewHost() override;

    QObject *view() const { return m_view; }
    void setView(QObject *view);

    qreal contentScale() const { return m_contentScale; }
    void setContentScale(qreal scale);

    QColor backdrop() const { return m_backdrop; }
    void setBackdrop(const QColor &color);

signals:
    void viewChanged();
    void contentScaleChanged();
    void backdropChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    /// Where a skin lies while it is drawn for a grab.
    enum class Site { InSight, OffScreen };
    /// What the host itself draws in place of its skin.
    enum class Content { None, Picture };
    class PictureFrame;
    class SkinIncubator;

    // The skin: whether and when it is made.
    void updateSkin();
    /// Also finishes at once a skin that is being made ahead.
    void makeSkinNow();
    void makeSkinAhead();
    void createSkin(QQmlIncubator::IncubationMode mode);
    void placeSkin(QQuickItem *skin);
    void adoptSkin(QQuickItem *skin);
    void dropSkin();
    void takeImplicitSize();
    void layOutSkin();

    // The snapshot: whether the host shows one, and where its picture is taken.
    bool takesSnapshots() const;
    void updatePicture();
    bool hasPictures() const { return m_backdrop.isValid() && m_backdrop.alpha() == 255; }
    Site pictureSite() const;
    void takePicture();
    void removeFrame();
    void dropPicture();

    // The warm-up of a skin made ahead: a drawing off the screen that is thrown away.
    void warmSkin();
    void endWarmUp();

    QPointer<QObject> m_view;
    QPointer<QQuickItem> m_skin;
    std::unique_ptr<QQmlComponent> m_component;
    std::unique_ptr<SkinIncubator> m_incubator;
    qreal m_contentScale = 1;
    QColor m_backdrop;
    /// The picture being taken, or shown.
    QSharedPointer<QQuickItemGrabResult> m_grab;
    /// What the skin lies on while its picture is taken.
    QPointer<PictureFrame> m_frame;
    QImage m_picture;
    int m_pictureSerial = 0;
    int m_drawnSerial = 0;
    QRectF m_pictureRect;
    Content m_content = Content::None;
    Content m_drawn = Content::None;
    QPointer<PictureFrame> m_warmUp;
    QSharedPointer<QQuickItemGrabResult> m_warmUpGrab;
};
