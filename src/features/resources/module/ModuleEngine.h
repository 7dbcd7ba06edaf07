#pragma once

#include <QList>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <functional>
#include <memory>

/// An interactive module: one QML document, run in an engine of its own that is given none of the app's objects.
/// It may load only what lies on a trusted origin, or in the engine's own imports.
class ModuleEngine
{
    Q_DISABLE_COPY_MOVE(ModuleEngine)

public:
    explicit ModuleEngine(QList<QUrl> origins);
    ~ModuleEngine();

    using Handler = std::function<void(QQuickItem *module, const QString &error)>;

    /// Builds the module from the document at `url`, which may first load its imports. `handler` gets the module, or
    /// null and the reason; it is not called once the engine has gone.
    void create(const QByteArray &document, const QUrl &url, const Handler &handler);

private:
    void finish(const Handler &handler);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQmlComponent> m_component;
    std::unique_ptr<QObject> m_object;
};
