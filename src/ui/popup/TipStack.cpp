/*
 * Keeps the tips in two lists: m_open has each tip from add until remove, m_stack only those that
 * have been given a position. A tip enters through add, gets its place in join a frame later, and
 * leaves through remove, either on its own closed signal or when the factory closes all popups.
 */
#include "ui/popup/TipStack.h"

#include "base/consts/StyleConst.h"
#include "base/util/MeasureUtil.h"
#include "ui/popup/NotificationTip.h"
#include "ui/popup/PopupFactory.h"

namespace {

// Used above the first tip, between tips and at the right edge; join and remove must use the same
// value, or the stack drifts.
constexpr qreal GAP = 10;

bool isMessage(const BaseNotificationTip *tip)
{
    return qobject_cast<const NotificationTip *>(tip) != nullptr;
}

} // namespace

TipStack::TipStack(QObject *parent)
    : QObject(parent)
{
    connect(PopupFactory::instance(), &PopupFactory::closingAllPopups, this, &TipStack::removeAllButMessages);
}

qreal TipStack::right()
{
    // Turns screen units into the scaled ones: a width of 2000 at a scale of 2 gives 1000 - 10 =
    // 990.
    return StyleConst::SCREEN_WIDTH() / StyleConst::APP_SCALE_X() - GAP;
}

void TipStack::add(std::unique_ptr<BaseNotificationTip> tip)
{
    BaseNotificationTip *added = tip.release();
    // From here the stack owns the tip, which release has just taken from its unique_ptr.
    added->setParent(this);
    connect(added, &BaseNotificationTip::closed, this, [this, added] { remove(added); });
    m_open.append(added);
    MeasureUtil::callAfterNFrames(0, added, [this, added] { join(added); });
}

void TipStack::join(BaseNotificationTip *tip)
{
    // The tip may have been closed while it waited for its frame, and must then not enter the
    // stack.
    if (!m_open.entries<BaseNotificationTip>().contains(tip))
        return;
    // The first tip lies at 0 + 10 = 10. If it is 50 high, the next lies at 10 + 50 + 10 = 70.
    const qreal bottom = m_stack.isEmpty() ? 0 : m_stack.last()->yPosition() + m_stack.last()->height();
    tip->setYPosition(bottom + GAP);
    m_stack.append(tip);
}

void TipStack::remove(BaseNotificationTip *tip)
{
    // A tip that has not joined yet has no index, and nothing needs to move up for it.
    if (const qsizetype index = m_stack.indexOf(tip); index >= 0) {
        m_stack.removeAt(index);
        for (BaseNotificationTip *below : m_stack.sliced(index)) {
            // A notice never moves, and what lies below it would slide under it.
            if (!isMessage(below))
                break;
            // With tips 50 high at 10 and 70, removing the first moves the second to 70 - 50 - 10
            // = 10.
            below->setYPosition(below->yPosition() - tip->height() - GAP);
        }
    }
    // A further closed signal must not lead here again. The deletion waits for the event loop, as
    // this may run inside the tip's own signal.
    tip->disconnect(this);
    m_open.remove(tip);
    tip->deleteLater();
}

void TipStack::removeAllButMessages()
{
    // Goes through m_open, not m_stack, so that tips still waiting for their place are closed too.
    for (BaseNotificationTip *tip : m_open.entries<BaseNotificationTip>()) {
        if (!isMessage(tip))
            remove(tip);
    }
}
