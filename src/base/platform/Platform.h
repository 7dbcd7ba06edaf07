#pragma once

#include "base/platform/AppScope.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

enum class OperatingSystem { Web, Ios, Android };

/// What the settings may say of the device, in place of what it is.
struct PlatformOverrides
{
    std::optional<OperatingSystem> os;
    std::optional<int> screenWidth;
    std::optional<int> screenHeight;
    std::optional<int> density;
};

/// What the process holds, in bytes: in use by its heap, free in its heap, and all of its own pages.
struct MemoryUse
{
    qint64 total = 0;
    qint64 free = 0;
    qint64 privateBytes = 0;
};

/// The device that the app runs on.
struct Platform : Singleton<Platform>
{
    /// This machine. A `dataDirectory` holds all that is stored, in place of the user's folders and keychain.
    static Platform detect(const PlatformOverrides &overrides, const QString &dataDirectory = {});

    /// Desktop systems keep no device backup and never suspend a program, so these two have nothing to do there.
    static void excludeFromBackup(const QString &path);
    static void requestBackgroundExecution();
    /// C++ frees memory as it goes, so there is no collector to force here.
    static void collectGarbage();
    /// Figures that this system does not give stay 0.
    static MemoryUse memoryUse();

    OperatingSystem os = OperatingSystem::Web;
    QSize screenSize; ///< In pixels. On a desktop the app's window plays the screen.
    int screenDpi = 160;
    QString storageDirectory;
    QString cacheDirectory;
    bool useKeychain = false;
    std::function<double()> random; ///< Uniform in [0, 1).
};
