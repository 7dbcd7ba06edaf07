#include "features/launch/module/LoadedModule.h"

#include "base/consts/StyleConst.h"
#include "ui/pictures/Pictures.h"

#include <QCryptographicHash>
#include <QQmlComponent>
#include <QQuickImageProvider>
#include <QResource>

namespace {

constexpr qsizetype BUNDLE_HEADER_SIZE = 24;

class PictureProvider : public QQuickImageProvider
{
public:
    PictureProvider()
        : QQuickImageProvider(Image)
        , m_screen(QSize(StyleConst::DEFAULT_APP_WIDTH, StyleConst::DEFAULT_APP_HEIGHT) * StyleConst::SCALE_FACTOR())
    {
    }

    QImage requestImage(const QString &key, QSize *size, const QSize &requestedSize) override
    {
        *size = requestedSize.isEmpty() ? m_screen : requestedSize;
        return Pictures::image(key, *size);
    }

private:
    QSize m_screen;
};

/// Compiled QML is cached by its address, so two versions of a module must not share one.
QString rootFor(const QByteArray &bundle)
{
    return "/module-" + QCryptographicHash::hash(bundle, QCryptographicHash::Sha256).toHex();
}

bool keepsContract(const QObject &object)
{
    const QMetaObject &type = *object.metaObject();
    return type.indexOfSignal("exit()") >= 0 && type.indexOfMethod("launchWithCreds(QVariant,QVariant,QVariant)") >= 0;
}

} // namespace

LoadedModule::LoadedModule(QByteArray bundle)
    : m_bundle(std::move(bundle))
    , m_root(rootFor(m_bundle))
    , m_isRegistered(m_bundle.size() >= BUNDLE_HEADER_SIZE && QResource::registerResource(bundleData(), m_root))
{
}

LoadedModule::~LoadedModule()
{
    m_object.reset();
    m_engine.reset();
    if (m_isRegistered)
        QResource::unregisterResource(bundleData(), m_root);
}

std::optional<QString> LoadedModule::findEntry(const QString &qualifiedName)
{
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImageProvider("picture", new PictureProvider);
    const QUrl url("qrc:" + m_root + '/' + QString(qualifiedName).replace('.', '/') + ".qml");
    QQmlComponent entry(m_engine.get(), url);
    m_object.reset(entry.isReady() ? entry.create() : nullptr);
    if (!m_object)
        return entry.errorString().trimmed();
    if (!object() || !keepsContract(*m_object))
        return qualifiedName + " is no training module";
    return std::nullopt;
}
