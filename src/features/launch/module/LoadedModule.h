#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include <memory>
#include <optional>

/// A module's code: a resource bundle of QML, registered straight from verified bytes and run in an engine of its own,
/// which is given none of the app's objects.
class LoadedModule
{
    Q_DISABLE_COPY_MOVE(LoadedModule)

public:
    explicit LoadedModule(QByteArray bundle);
    ~LoadedModule();

    bool isValid() const { return m_isRegistered; }

    /// Makes the one instance of the entry type, "a.b.Main" for the file a/b/Main.qml. Gives the reason if it cannot.
    [[nodiscard]] std::optional<QString> findEntry(const QString &qualifiedName);
    QQuickItem *object() const { return qobject_cast<QQuickItem *>(m_object.get()); }

    /// The address under which the module's engine finds one of the app's pictures.
    static QString pictureUrl(const QString &key) { return "image://picture/" + key; }

private:
    const uchar *bundleData() const { return reinterpret_cast<const uchar *>(m_bundle.constData()); }

    QByteArray m_bundle;
    QString m_root;
    bool m_isRegistered;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_object;
};
