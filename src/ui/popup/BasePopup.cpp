/*
 * Carries a dialog from its opening to its single close and works out where it lies. Accepting and
 * cancelling both call their handler first and then go through `close`, which drops the handlers
 * and announces the end. The position is not stored unless `move` fixes it: it is computed from
 * the area, the alignment and the skin's size, so whatever changes one of these must announce a
 * new position.
 */
#include "ui/popup/BasePopup.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/util/MathUtils.h"
#include "ui/navigation/UIUtil.h"

namespace {

QSizeF dialogArea()
{
    if (AppConsts::IS_MOBILE())
        return {StyleConst::FULLSCREEN_APP_WIDTH(), StyleConst::FULLSCREEN_APP_HEIGHT()};
    return {StyleConst::APP_WIDTH(), StyleConst::APP_HEIGHT()};
}

// `room` is what the dialog leaves free along one axis, negative if it is too large. With 300 of
// room and a margin of 20, the start gives 20, the end 280 and the centre 150; with -40 all three
// give 0, so the top left corner stays in the area.
double place(double room, bool atStart, bool atEnd, double margin)
{
    if (atStart)
        return std::min(margin, std::max(0.0, room));
    return MathUtils::roundTo(std::max(0.0, atEnd ? room - margin : room / 2), 0);
}

} // namespace

BasePopup::BasePopup(QObject *parent)
    : Skinned(parent)
{
    // The size is known only from the skin, so each change of it moves an aligned dialog.
    connect(this, &Skinned::skinChanged, this, [this] {
        connect(skin(), &QQuickItem::widthChanged, this, &BasePopup::updatePopUpPosition);
        connect(skin(), &QQuickItem::heightChanged, this, &BasePopup::updatePopUpPosition);
        updatePopUpPosition();
    });
}

void BasePopup::setMessage(const QString &message)
{
    if (std::exchange(m_message, message) != message)
        emit messageChanged();
}

void BasePopup::acceptWith(const std::any &result)
{
    // Must come before `close`, which clears the handler. If the handler closes the dialog itself,
    // the second `close` returns at once.
    callOkHandler(result);
    close();
}

void BasePopup::cancel()
{
    callCancelHandler();
    close();
}

// A handler is called through a copy, since it may close the dialog and so clear itself.

void BasePopup::callOkHandler(const std::any &result) const
{
    // `m_context` turns null when its object is destroyed, and a handler that may rely on that
    // object is then skipped.
    if (const auto handler = m_okHandler; handler && m_context)
        handler(result);
}

void BasePopup::callCancelHandler() const
{
    if (const auto handler = m_cancelHandler; handler && m_context)
        handler();
}

void BasePopup::close()
{
    // Cleared before anything else runs, so a `close` from within `onClose` or a `closed` slot
    // does nothing.
    if (!std::exchange(m_open, false))
        return;
    m_okHandler = nullptr;
    m_cancelHandler = nullptr;
    UIUtil::clearFocus();
    onClose();
    emit closed();
}

QPointF BasePopup::position() const
{
    if (m_fixedPosition)
        return *m_fixedPosition;
    // The left margin counts only without an area of its own: shifting the whole area by half the
    // margin shifts a centred dialog by as much.
    const QRectF area = m_area.isEmpty() ? QRectF(QPointF(m_marginLeft / 2, 0), dialogArea()) : m_area;
    const QSizeF room = area.size() - (skin() ? skin()->size() : QSizeF(0, 0));
    return area.topLeft()
           + QPointF(place(room.width(), m_alignment & Qt::AlignLeft, m_alignment & Qt::AlignRight, m_edgeMargin),
                     place(room.height(), m_alignment & Qt::AlignTop, m_alignment & Qt::AlignBottom, m_edgeMargin));
}

QRectF BasePopup::bounds() const
{
    return skin() ? QRectF(position(), skin()->size()) : QRectF();
}

void BasePopup::setCovered(bool covered)
{
    if (std::exchange(m_covered, covered) != covered)
        emit coveredChanged();
}

void BasePopup::move(const QPointF &position)
{
    m_fixedPosition = position;
    updatePopUpPosition();
}

void BasePopup::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    // Otherwise a position set by `move` would go on overriding the alignment.
    m_fixedPosition.reset();
    updatePopUpPosition();
}

void BasePopup::setEdgeMargin(qreal margin)
{
    m_edgeMargin = margin;
    updatePopUpPosition();
}

void BasePopup::setArea(const QRectF &area)
{
    m_area = area;
    updatePopUpPosition();
}

void BasePopup::setMarginLeft(qreal margin)
{
    m_marginLeft = margin;
    updatePopUpPosition();
}
