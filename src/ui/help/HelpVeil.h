#pragma once

#include "ui/components/PaintedItem.h"
#include "ui/help/HelpOverlay.h"

/// The dark ground of a help overlay, with the holes of its pages cut out.
class HelpVeil : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(HelpOverlay *overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)

public:
    using PaintedItem::PaintedItem;
    /// Only an outline or a ground.
    bool showsContent() const override { return false; }

    HelpOverlay *overlay() const { return m_overlay; }
    void setOverlay(HelpOverlay *overlay);

    void paint(QPainter *painter) override;

signals:
    void overlayChanged();

private:
    QPointer<HelpOverlay> m_overlay;
};
