#pragma once

#include "ui/view/BaseView.h"

/// A view that can be drawn once into a snapshot, which is cheap to move while a page or a panel slides.
/// Where its host names the colour it lies on, the snapshot is a still picture and the skin is out of the window
/// until `derasterize`; elsewhere it is a layer of the scene graph, which never goes stale. Only a window that renders
/// in software takes snapshots: on OpenGL the live skin moves as cheaply.
///
/// A picture costs a frame as dear as drawing the view, so it is taken only when the view's owner says, in a frame in
/// which nothing moves: `rasterize` before a move (the details panel decides when, by its motion), and
/// `invalidateCachedImage` once what the view shows has changed (a data view does so ten frames after it fills itself),
/// held back by `holdRetakes` while the view moves. Its host decides whether and where the picture is taken
/// (`ViewHost::updatePicture`).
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
    /// Holds a new picture of a view that shows one back until the hold ends; a first one is not held. Taking it costs
    /// a frame as dear as drawing the view, which a view that moves has not got to spare.
    void holdRetakes(bool hold);
    bool holdsRetakes() const { return m_held; }
    virtual void dispose() { derasterize(); }

signals:
    void rasterizedChanged();

private:
    bool m_rasterized = false;
    bool m_held = false;
    bool m_retakeHeld = false;
};
