#include "session/vo/EnvironmentInfoVO.h"

#include "base/reflections/Ecma.h"
#include "base/reflections/Json.h"
#include "session/util/LogText.h"

#include <algorithm>

namespace {

QString lastWord(const QString &text)
{
    return text.section(' ', -1);
}

} // namespace

EnvironmentInfoVO EnvironmentInfoVO::createFromCapabilities(const DeviceCapabilities &capabilities)
{
    static const QStringList knownSystems{"AND", "IOS", "Windows", "Mac OS", "Linux"};
    const QString &description = capabilities.osDescription;
    const auto known =
        std::ranges::find_if(knownSystems, [&](const QString &name) { return description.startsWith(name); });

    EnvironmentInfoVO info;
    info.os = known == knownSystems.end() ? description : *known;
    info.osVersion = capabilities.osVersion;
    if (info.osVersion.isEmpty() && capabilities.system != OperatingSystem::Android)
        info.osVersion = description.mid(info.os.size() + 1);
    info.playerVersion = lastWord(capabilities.versionDescription).replace('.', ',');
    info.manufacturer = capabilities.manufacturer;

    switch (capabilities.system) {
    case OperatingSystem::Android:
        info.device = capabilities.productModel;
        break;
    case OperatingSystem::Ios:
        info.device = lastWord(description);
        break;
    case OperatingSystem::Web:
        info.device = "Desktop";
        break;
    }
    return info;
}

bool EnvironmentInfoVO::isOSVersionLessThan(const QString &version) const
{
    const QStringList own = osVersion.split('.');
    const QStringList other = version.split('.');
    for (qsizetype i = 0; i < std::max(own.size(), other.size()); ++i) {
        const double difference = Ecma::parseInt(own.value(i, "0")) - Ecma::parseInt(other.value(i, "0"));
        if (difference != 0)
            return difference < 0;
    }
    return false;
}

QString EnvironmentInfoVO::toJson() const
{
    // The keys are the servers'.
    return QString::fromUtf8(Json::stringify(Record{
        {"os", os},
        {"osVersion", osVersion},
        {"device", device},
        {"playerVersion", playerVersion},
        {"browser", browser},
        {"browserVersion", browserVersion},
        {"manufacturer", manufacturer},
        {"appVersion", appVersion},
        {"airVersion", runtimeVersion},
        {"flexVersion", frameworkVersion},
    }));
}

QString EnvironmentInfoVO::toString() const
{
    return QString("App Version:%1; Framework SDK: %2; Runtime SDK: %3; OS: %4; OS ver.: %5; Device: %6")
        .arg(textOrNull(appVersion), textOrNull(frameworkVersion), textOrNull(runtimeVersion), textOrNull(os),
             textOrNull(osVersion), textOrNull(device));
}
