#include "ui/view/Skinned.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace {

QQuickItem *findDescendant(QQuickItem *item, const QString &objectName)
{
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findDescendant(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

QUrl Skinned::findSkin(const QMetaObject &type)
{
    static const QDir root(":/qt/qml/Pavlet");
    static const QStringList modules = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);

    for (const QMetaObject *candidate = &type; candidate; candidate = candidate->superClass()) {
        for (const QString &module : modules) {
            const QString path = root.filePath(module + '/' + candidate->className() + "Skin.qml");
            if (QFile::exists(path))
                return {"qrc" + path};
        }
    }
    return {};
}

QQuickItem *Skinned::findItem(const QString &objectName) const
{
    return m_skin ? findDescendant(m_skin, objectName) : nullptr;
}

void Skinned::focusItem(const QString &objectName) const
{
    if (QQuickItem *item = findItem(objectName))
        item->forceActiveFocus();
}

void Skinned::setStandingBy(bool standingBy)
{
    if (std::exchange(m_standingBy, standingBy) != standingBy)
        emit standingByChanged();
}

Skinned::~Skinned()
{
    // This object's own members are gone by now, but the objects that it owns are not.
    dropSkins();
}

bool Skinned::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete)
        dropSkins();
    return QObject::event(event);
}

/// The skins go before the objects that they show, so that none of their bindings sees a half-destroyed object: the
/// skins of the objects that go along with this one too. Where a skin lies in a delegate, the delegate itself only
/// goes later.
void Skinned::dropSkins()
{
    delete m_skin;
    for (const Skinned *owned : findChildren<Skinned *>())
        delete owned->m_skin;
}
