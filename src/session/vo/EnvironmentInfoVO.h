#pragma once

#include "base/platform/Platform.h"

#include <QString>

/// What a device says of itself. A text that it does not give is null.
struct DeviceCapabilities
{
    OperatingSystem system = OperatingSystem::Web;
    /// Such as "Linux 6.1" or "IOS 10.3 iPad5,4".
    QString osDescription;
    QString osVersion;
    /// Ends in the version of the libraries that the app runs on.
    QString versionDescription;
    QString manufacturer;
    QString productModel;
};

/// The device, system and version that the app runs on, as the log shows them and every login reports them.
struct EnvironmentInfoVO
{
    /// Fills in the system, the device and the player version.
    static EnvironmentInfoVO createFromCapabilities(const DeviceCapabilities &capabilities);

    /// Compares part by part; a part that is no number is never less.
    bool isOSVersionLessThan(const QString &version) const;

    QString toJson() const;
    QString toString() const;

    QString os;
    QString osVersion;
    QString device;
    QString playerVersion;
    QString browser;
    QString browserVersion;
    QString manufacturer;
    QString appVersion;
    /// Of the libraries on a tablet; empty elsewhere.
    QString runtimeVersion = "";
    /// Of the libraries that the app was built with.
    QString frameworkVersion = "";
};
