#pragma once

#include "base/platform/AppScope.h"
#include "base/storage/KeyValueFile.h"

namespace SharedObjectProp {

/// Followed by the app version: the module loader has purged that version's stale files.
inline constexpr QLatin1StringView IS_CACHED_ASSETS_REMOVED{"isCachedAssetsRemoved"};

} // namespace SharedObjectProp

/// The app's preferences. A value keeps its type.
class SharedObjectManager final : public KeyValueFile, public Singleton<SharedObjectManager>
{
public:
    static constexpr QLatin1StringView PREFIX{"preferences"};

    /// True only for the truth value itself, not for a text or number that would convert to it.
    bool getBoolProperty(const QString &key) { return getProperty(key) == Value(true); }
    void changeBoolProperty(const QString &key, bool value) { changeProperty(key, value); }

private:
    friend class AppScope;

    SharedObjectManager()
        : KeyValueFile(PREFIX)
    {
    }
};
