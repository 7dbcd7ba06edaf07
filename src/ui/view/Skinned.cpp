#include "ui/view/Skinned.h"

#include <QDir>
#include <QFile>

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

bool Skinned::event(QEvent *event)
{
    // The skin goes first, so that none of its bindings sees a half-destroyed object.
    if (event->type() == QEvent::DeferredDelete)
        delete m_skin;
    return QObject::event(event);
}
