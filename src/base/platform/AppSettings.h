#pragma once

#include "base/platform/AppScope.h"
#include "base/platform/Platform.h"

#include <QStringList>

#include <stdexcept>

/// What is wrong with the settings. `what()` is one line that names the file and the key.
class SettingsError : public std::runtime_error
{
public:
    /// `problem` goes on from the file's path, as in "needs a text for \"demo.userName\"".
    SettingsError(const QString &path, const QString &key, const QString &problem);

    QString path() const { return m_path; }
    /// Empty where the file as a whole is at fault.
    QString key() const { return m_key; }
    QString problem() const { return m_problem; }

private:
    QString m_path;
    QString m_key;
    QString m_problem;
};

/// The contents of the settings file; docs/settings.md explains the keys. Server addresses are https and end in "/".
struct AppSettings : Singleton<AppSettings>
{
    struct TrainingApp
    {
        QString name;
        QString mainClass;
        QByteArray sha256; ///< The digest's bytes; empty when none is configured.
        /// How the names of earlier modules' resource and sound files begin; they are purged from the cache.
        QString resourceStem;
        QString soundStem;
    };

    /// On Android a video of the media host is streamed from the streaming server, whose host differs only in its
    /// first label. All empty unless set: every video then plays from its own address.
    struct StreamingHosts
    {
        QString mediaHostLabel;
        QString streamingHostLabel;
        QString hostDomain; ///< What follows the first label in both, such as ".pavlet.example".
    };

    struct Demo
    {
        QString userName;
        QString password;
        QString accountSuffix;
        QString accountTail;
    };

    /// Throws `SettingsError`.
    static AppSettings load(const QString &path);
    static QString defaultPath();

    QStringList serverUrls;
    QString wendrelServerUrl;
    QString mediaServerUrl;
    QByteArray certificateAuthority; ///< PEM text, trusted besides the system's authorities; may be empty.
    TrainingApp trainingApp;
    Demo demo;
    StreamingHosts streaming;
    PlatformOverrides platform;
};
