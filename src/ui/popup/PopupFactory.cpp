/*
 * Creates dialogs by key, wires them to their handlers and keeps the open ones in a list ordered
 * from bottom to top. Closing a dialog takes it off the list and deletes it. Every opening,
 * closing or move also recomputes which dialogs are hidden under a modal one.
 */
#include "ui/popup/PopupFactory.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "ui/navigation/UIUtil.h"
#include "ui/popup/ConfirmPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupUtils.h"

#include <algorithm>

namespace {

QRectF dimArea(bool partial)
{
    const QRectF whole(0, 0, StyleConst::APP_WIDTH(), StyleConst::APP_HEIGHT());
    return partial ? whole.adjusted(AppConsts::NAVIGATION_PANEL_WIDTH, 0, 0, 0) : whole;
}

/// A dialog that shows no more than this beyond the modal one above it would be a blank rim around it.
constexpr qreal VISIBLE_RIM = 48;

// A dialog that is not modal hides nothing. A lower one may stick out by up to 48 on each side and
// still count as hidden; one without a skin has null bounds, which `contains` rejects.
bool hides(const BasePopup &upper, const BasePopup &lower)
{
    return !upper.dimArea().isEmpty()
           && upper.bounds().adjusted(-VISIBLE_RIM, -VISIBLE_RIM, VISIBLE_RIM, VISIBLE_RIM).contains(lower.bounds());
}

} // namespace

PopupFactory::PopupFactory()
{
    registerPopup(PopupTypes::CONFIRM_POPUP);
    registerPopup(PopupTypes::MESSAGE_POPUP);
}

BasePopup *PopupFactory::open(QLatin1StringView key, PopupRequest<std::any, std::any> request)
{
    // Handlers are called only while their context lives, so without one they would never run.
    Q_ASSERT(request.context || (!request.okHandler && !request.cancelHandler));
    const auto create = m_typesMap.value(key);
    // An unregistered key yields null, which the caller has to expect.
    if (!create)
        return nullptr;

    BasePopup *popup = create(request.message, request.extData);
    popup->setParent(this);
    popup->setObjectName(key);
    popup->m_context = request.context;
    popup->m_okHandler = std::move(request.okHandler);
    popup->m_cancelHandler = std::move(request.cancelHandler);
    if (request.modal) {
        popup->m_dimArea = dimArea(request.partialOverlay);
        // Keys must not reach a field that can no longer be touched.
        UIUtil::clearFocus();
    }
    // `closed` is emitted from inside the popup's own `close`, so deletion has to wait for the
    // event loop.
    connect(popup, &BasePopup::closed, this, [this, popup] {
        m_popups.remove(popup);
        popup->deleteLater();
        updateCover();
    });
    connect(popup, &BasePopup::positionChanged, this, &PopupFactory::updateCover);

    PopupUtils::centerPopUp(popup);
    popup->onOpen();
    popup->updateStrings();
    // `onOpen` or `updateStrings` may already have closed the popup. Its removal has then run, and
    // adding it now would leave a pointer to a deleted object in the list.
    if (popup->isOpen())
        m_popups.append(popup);
    updateCover();
    return popup;
}

void PopupFactory::updateCover()
{
    const QList<BasePopup *> popups = m_popups.entries<BasePopup>();
    for (qsizetype lower = 0; lower < popups.size(); ++lower) {
        // Later entries lie above earlier ones; for the topmost the slice is empty and it is never
        // covered.
        const auto above = popups.sliced(lower + 1);
        popups[lower]->setCovered(
            std::ranges::any_of(above, [&](const BasePopup *upper) { return hides(*upper, *popups[lower]); }));
    }
}

void PopupFactory::hideAllPopups()
{
    // Each `close` removes its popup from `m_popups`, so the loop walks the list from `entries`
    // instead.
    for (BasePopup *popup : m_popups.entries<BasePopup>())
        popup->close();
    emit closingAllPopups();
}

void PopupFactory::centerAllPopups()
{
    for (BasePopup *popup : m_popups.entries<BasePopup>())
        popup->updatePopUpPosition();
}
