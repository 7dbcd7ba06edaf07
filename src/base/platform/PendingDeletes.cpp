/*
 * Sends the posted deletions in passes until a pass delivers none, with a temporary filter on the
 * application as the witness.
 */
#include "base/platform/PendingDeletes.h"

#include <QCoreApplication>

#include <utility>

namespace {

class DeleteWatcher : public QObject
{
public:
    // Reading the flag also clears it, so each pass is judged alone.
    bool hasSeenAny() { return std::exchange(m_seen, false); }

private:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        m_seen = m_seen || event->type() == QEvent::DeferredDelete;
        return false;
    }

    bool m_seen = false;
};

} // namespace

void deletePendingObjects()
{
    DeleteWatcher watcher;
    QCoreApplication::instance()->installEventFilter(&watcher);
    do {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (watcher.hasSeenAny());
}
