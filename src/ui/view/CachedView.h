#pragma once

#include "ui/view/BaseView.h"

/// A view that can be drawn once into a snapshot, which is cheap to move while a page or a panel slides.
/// Where its host names the colour it lies on, the snapshot is a still picture and the skin is out of the window
/// until `derasterize`; elsewhere it is a layer of the scene graph, which never goes stale. Only a window that renders
/// in software takes snapshots: on OpenGL the live skin moves as cheaply.
class CachedView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using BaseView::BaseView;

    bool isRasterized() const { return m_rasterized; }

    /// Shows the snapshot in place of the live content; `force` takes it anew. False when there is nothing to draw.
    virtual bool rasterize(bool force = false);
    virtual void derasterize();
    /// Takes the snapshot anew, if one shows, at the size that the view now has; while the snapshot is held, once the
    /// hold ends.
    void invalidateCachedImage();
    /// Taking a snapshot costs a frame as dear as drawing the view, which a view that moves has not got to spare.
    void holdSnapshot(bool hold);
    virtual void dispose() { derasterize(); }

signals:
    void rasterizedChanged();

private:
    bool m_rasterized = false;
    bool m_held = false;
    bool m_retakeHeld = false;
};
