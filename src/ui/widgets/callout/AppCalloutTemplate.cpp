/*
 * Opens a callout by moving the item from its home parent to a layer above the page, and closes it
 * by moving it back. Opening only asks for a polish; that later pass matches the owner's scale and
 * works out the placement, as does a change of request while open. Presses and wheel turns outside
 * the body close it, and so do the owner changing visibility or window and a call to close all
 * popups.
 */
#include "ui/widgets/callout/AppCalloutTemplate.h"

#include "ui/navigation/UIUtil.h"
#include "ui/popup/PopupFactory.h"

#include <QQuickWindow>

namespace {

/// The application's layer for callouts; in a window without one, the outermost item around the owner.
QQuickItem *layerFor(QQuickItem *owner)
{
    if (QQuickItem *layer = UIUtil::getCalloutLayer())
        return layer;
    QQuickItem *outermost = owner;
    while (outermost->parentItem() != owner->window()->contentItem())
        outermost = outermost->parentItem();
    return outermost;
}

} // namespace

AppCalloutTemplate::AppCalloutTemplate(QQuickItem *parent)
    : QQuickItem(parent)
{
    setVisible(false);
    setTransformOrigin(TopLeft);
    setAcceptedMouseButtons(Qt::AllButtons);
    connect(this, &AppCalloutTemplate::requestChanged, this, &QQuickItem::polish);
}

void AppCalloutTemplate::setOpen(bool open)
{
    if (std::exchange(m_isOpen, open) == open)
        return;

    if (open) {
        show();
    } else {
        m_whileOpen.reset();
        setVisible(false);
        setParentItem(m_home);
    }
    emit isOpenChanged();
    if (!open)
        emit closed();
}

void AppCalloutTemplate::show()
{
    // Noted before the early return, because closing hands the item back to this parent even if it
    // was never shown.
    m_home = parentItem();
    if (!m_owner || !m_owner->window())
        return;

    setParentItem(layerFor(m_owner));
    setVisible(true);
    polish();

    const QObject *context = m_whileOpen.renew();
    const auto close = [this] { this->close(); };
    connect(m_owner, &QQuickItem::visibleChanged, context, close);
    connect(m_owner, &QQuickItem::windowChanged, context, close);
    connect(PopupFactory::instance(), &PopupFactory::closingAllPopups, context, close);
}

void AppCalloutTemplate::updatePolish()
{
    if (!m_isOpen || !m_owner || !parentItem())
        return;

    // The width of a unit square mapped from the owner is the owner's scale in the layer. At 1.5
    // in a layer 1200 wide, the item becomes 800 wide and still covers it. Scale and size must be
    // set before the owner is mapped into this item's units below.
    const qreal ownerScale = m_owner->mapRectToItem(parentItem(), {0, 0, 1, 1}).width();
    setScale(ownerScale > 0 ? ownerScale : 1);
    setSize(parentItem()->size() / scale());
    m_placement = Callout::place({.owner = m_owner->mapRectToItem(this, {{}, m_owner->size()}),
                                  .screen = boundingRect() & mapRectFromScene(QRectF({}, window()->size())),
                                  .body = m_bodySize,
                                  .arrow = m_arrowSize,
                                  .horizontal = m_horizontal,
                                  .vertical = m_vertical});
    emit placementChanged();
}

void AppCalloutTemplate::mousePressEvent(QMouseEvent *event)
{
    if (body().contains(event->position()))
        return;
    // A press that reached the button which opened the callout would open it again.
    const auto isOn = [&](const QQuickItem *item) {
        return item && item->contains(mapToItem(item, event->position()));
    };
    // An accepted press stops here; otherwise it goes on to what lies beneath, so one click can
    // close the callout and act on the page.
    event->setAccepted(m_modal || isOn(m_owner) || (m_home && m_home->acceptedMouseButtons() && isOn(m_home)));
    close();
}

/// A turn over the page closes the callout, so that the page can scroll from under it, and goes on to the page.
void AppCalloutTemplate::wheelEvent(QWheelEvent *event)
{
    if (body().contains(event->position()))
        return;
    close();
    event->ignore();
}
