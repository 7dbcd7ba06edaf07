#pragma once

#include "base/platform/AppScope.h"

#include <QObject>

#include <functional>
#include <optional>

/// The random key of this installation's encrypted store. It is kept in the system keychain where one answers, and
/// else in a file that only its owner can read.
class InstallationKey : public QObject, public Singleton<InstallationKey>
{
public:
    /// A keychain answers only through the event loop, so start-up waits for this before it touches the store.
    /// Where the keychain plays no part, `done` is called at once.
    void unlock(QObject *context, const std::function<void()> &done);

    /// The keychain's key, else the file's, which is made on first use; nothing when it cannot be kept.
    std::optional<QByteArray> get();

private:
    friend class AppScope;
    InstallationKey();

    void createInKeychain(const std::function<void()> &done);

    std::optional<QByteArray> m_key;
};
