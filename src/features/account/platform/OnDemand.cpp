/*
 * Creates the QML object on the first call that finds a root item, and returns the same one
 * afterwards. The root owns it; once it is destroyed, the guarded pointer turns null and the next
 * call creates another.
 */
#include "features/account/platform/OnDemand.h"

#include "base/util/Logger.h"
#include "ui/navigation/UIUtil.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

OnDemand::OnDemand(QString fileName)
    : m_fileName(std::move(fileName))
{
}

QObject *OnDemand::get()
{
    QQuickItem *root = UIUtil::getSystemManager();
    if (m_object || !root)
        return m_object;

    QQmlComponent component(qmlEngine(root), QUrl("qrc:/qt/qml/Pavlet/Account/" + m_fileName));
    m_object = component.isReady() ? component.create() : nullptr;
    if (m_object)
        m_object->setParent(root);
    else
        Logger::logError(component.errorString());
    return m_object;
}
