/*
 * Builds a module's visual item from a QML document in a QML engine of its own. After a check of
 * the document's imports, create compiles it, and finish makes the object and gives the handler
 * either the item or an error text. The handler may run before create returns or later, depending
 * on whether the component is still loading.
 */
#include "features/resources/module/ModuleEngine.h"

#include "features/resources/module/ModuleOrigins.h"

#include <QLibraryInfo>
#include <QQmlAbstractUrlInterceptor>
#include <QRegularExpression>

namespace {

/// Turns every address that the module may not reach into one that loads nothing.
class OriginGuard : public QQmlAbstractUrlInterceptor
{
public:
    explicit OriginGuard(QList<QUrl> origins)
        : m_origins(std::move(origins))
        , m_imports(QLibraryInfo::path(QLibraryInfo::QmlImportsPath))
    {
    }

    QUrl intercept(const QUrl &url, DataType type) override
    {
        // Code comes only with the engine's own imports; the module itself is one document.
        const bool isCode = type == QmlFile || type == JavaScriptFile || type == QmldirFile;
        if (url.scheme() == "qrc" || url.scheme() == "data")
            return url;
        // The added slash keeps out folders whose names merely begin alike. With /qt/qml as the
        // imports path, /qt/qml/QtQuick/qmldir passes and /qt/qmlextra/a.js becomes an empty data
        // address.
        if (isCode)
            return url.isLocalFile() && url.toLocalFile().startsWith(m_imports + '/') ? url : QUrl("data:,");
        return ModuleOrigins::isTrusted(url, m_origins) ? url : QUrl("data:,");
    }

private:
    QList<QUrl> m_origins;
    QString m_imports;
};

/// The app's own modules, whose singletons are the app's objects.
bool importsTheApp(const QByteArray &document)
{
    static const QRegularExpression appImport(R"(^\s*import\s+Pavlet\b)", QRegularExpression::MultilineOption);
    return appImport.match(QString::fromUtf8(document)).hasMatch();
}

} // namespace

ModuleEngine::ModuleEngine(QList<QUrl> origins)
    : m_engine(std::make_unique<QQmlEngine>())
{
    m_engine->addUrlInterceptor(new OriginGuard(std::move(origins)));
}

ModuleEngine::~ModuleEngine()
{
    // The object goes before the component that made it, and both go before the engine they depend
    // on.
    m_object.reset();
    m_component.reset();
    // The engine does not own its interceptors, so each is taken off and deleted here while the
    // engine still exists.
    for (QQmlAbstractUrlInterceptor *guard : m_engine->urlInterceptors()) {
        m_engine->removeUrlInterceptor(guard);
        delete guard;
    }
    m_engine.reset();
}

void ModuleEngine::create(const QByteArray &document, const QUrl &url, const Handler &handler)
{
    if (importsTheApp(document)) {
        handler(nullptr, "The module imports the app's own types");
        return;
    }
    m_component = std::make_unique<QQmlComponent>(m_engine.get());
    m_component->setData(document, url);
    // A component that is already ready or in error may send no further status change, so it is
    // finished directly instead of being waited for.
    if (!m_component->isLoading()) {
        finish(handler);
        return;
    }
    QObject::connect(m_component.get(), &QQmlComponent::statusChanged, m_component.get(),
                     [this, handler](QQmlComponent::Status status) {
                         if (status != QQmlComponent::Loading)
                             finish(handler);
                     });
}

void ModuleEngine::finish(const Handler &handler)
{
    m_object.reset(m_component->isReady() ? m_component->create() : nullptr);
    auto *item = qobject_cast<QQuickItem *>(m_object.get());
    if (!item) {
        // The text is chosen before the reset below, because it depends on whether an object was
        // made.
        const QString error = m_object ? "The module is not a visual item" : m_component->errorString().trimmed();
        m_object.reset();
        handler(nullptr, error);
        return;
    }
    // The item still belongs to m_object, so the handler's pointer holds only until this engine is
    // destroyed or a later create finishes.
    handler(item, {});
}
