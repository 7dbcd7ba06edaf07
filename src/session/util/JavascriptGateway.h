#pragma once

#include "base/platform/AppScope.h"
#include "base/reflections/Value.h"

#include <QHash>
#include <QString>

#include <functional>

/// Asks the page that hosts the app which browser shows it. A desktop window has no such page.
class JavascriptGateway : public Singleton<JavascriptGateway>
{
public:
    /// Evaluates an expression in the page's script. It may throw.
    using PageBridge = std::function<Value(const QString &expression)>;

    void setPageBridge(PageBridge bridge) { m_bridge = std::move(bridge); }

    /// "UNDEFINED" when the page cannot be asked.
    QString getBrowser();
    /// Null when the page cannot be asked.
    QString getBrowserVersion();

private:
    friend class AppScope;
    JavascriptGateway() = default;

    void checkBrowser();
    QString findVersion(const QString &versionSearch);
    QString textOf(const QString &expression);

    PageBridge m_bridge;
    QString m_browser;
    QString m_browserVersion;
    QHash<QString, QString> m_texts;
};
