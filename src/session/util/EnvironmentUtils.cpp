/*
 * Fills the environment record in the constructor: system details from Qt, then the runtime
 * version on mobile or the browser elsewhere, then the app and framework versions. The browser is
 * asked for just once, so the page bridge must be set before this object is constructed, or the
 * record keeps "UNDEFINED".
 */
#include "session/util/EnvironmentUtils.h"

#include "base/consts/AppConsts.h"
#include "session/util/JavascriptGateway.h"

#include <QHash>
#include <QSysInfo>

namespace {

/// Qt knows neither the maker nor the model of a device, so those stay null.
DeviceCapabilities readCapabilities()
{
    DeviceCapabilities device{.system = Platform::instance()->os, .versionDescription = QString("Qt ") + qVersion()};
    switch (device.system) {
    case OperatingSystem::Android:
        device.osVersion = QSysInfo::productVersion();
        device.osDescription = "AND " + device.osVersion;
        break;
    case OperatingSystem::Ios:
        device.osVersion = QSysInfo::productVersion();
        device.osDescription = "IOS " + device.osVersion + ' ' + QSysInfo::currentCpuArchitecture();
        break;
    case OperatingSystem::Web:
        static const QHash<QString, QString> systems{{"winnt", "Windows"}, {"darwin", "Mac OS"}, {"linux", "Linux"}};
        device.osVersion = QSysInfo::kernelVersion();
        // A kernel type outside the table is shown as it is: "darwin" becomes "Mac OS", while
        // "freebsd" stays "freebsd".
        device.osDescription = systems.value(QSysInfo::kernelType(), QSysInfo::kernelType()) + ' ' + device.osVersion;
        break;
    }
    return device;
}

} // namespace

EnvironmentUtils::EnvironmentUtils()
    : m_info(EnvironmentInfoVO::createFromCapabilities(readCapabilities()))
{
    if (AppConsts::IS_MOBILE()) {
        // The Qt library loaded at run time, which may be newer than QT_VERSION_STR below, the one
        // compiled against.
        m_info.runtimeVersion = qVersion();
    } else {
        m_info.browser = JavascriptGateway::instance()->getBrowser();
        m_info.browserVersion = JavascriptGateway::instance()->getBrowserVersion();
    }
    m_info.appVersion = AppConsts::APP_VERSION;
    m_info.frameworkVersion = QT_VERSION_STR;
}
