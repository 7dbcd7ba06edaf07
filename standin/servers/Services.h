#pragma once

#include "http/HttpMessage.h"
#include "servers/Call.h"

#include <QHash>

#include <functional>

/// What the servers offer. The features fill it at start.
class Services
{
public:
    using Handler = std::function<Value(const Call &)>;

    enum class Access {
        Open,  ///< On the gateway path that takes no token.
        User,  ///< With a token, on the path of its holder's role.
        Coach, ///< The same, for coaches only.
    };

    struct Method
    {
        Access access;
        Handler handler;
    };

    explicit Services(World &world);

    World &world() const { return m_world; }

    void addMethod(const QString &name, Access access, Handler handler);
    /// A path of the resource centre, such as "init/".
    void addResourcePath(const QString &path, const Handler &handler);
    /// A file of the media server, such as "/crossdomain.xml".
    void addMediaFile(const QString &path, const QByteArray &contentType, const QByteArray &contents);
    /// A member of the settings file that is written for the app.
    void addSetting(const QString &key, const Value &value) { m_settings.set(key, value); }

    const QHash<QString, Method> &methods() const { return m_methods; }
    const QHash<QString, Handler> &resourcePaths() const { return m_resourcePaths; }
    const QHash<QString, HttpResponse> &mediaFiles() const { return m_mediaFiles; }
    const Record &settings() const { return m_settings; }

private:
    World &m_world;
    QHash<QString, Method> m_methods;
    QHash<QString, Handler> m_resourcePaths;
    QHash<QString, HttpResponse> m_mediaFiles;
    Record m_settings;
};

/// Makes a source file part of the stand-in: `const Feature feature(serve);` has `serve` called at start.
class Feature
{
public:
    using Serve = void (*)(Services &);

    explicit Feature(Serve serve) { all().append(serve); }

private:
    friend class Services;
    static QList<Serve> &all();
};
