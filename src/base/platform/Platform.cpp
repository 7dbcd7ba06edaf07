/*
 * Builds the description of the device from the settings' overrides, with compile-time and system
 * values for what they leave open, and measures the memory of the process. `detect` settles the
 * density first, since the default screen size is scaled by it. The memory figures come from two
 * independent sources, glibc for the heap and `/proc` for the pages, so one can be 0 without the
 * other.
 */
#include "base/platform/Platform.h"

#include "base/consts/StyleConst.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr OperatingSystem HOST_SYSTEM =
#if defined(Q_OS_IOS)
    OperatingSystem::Ios;
#elif defined(Q_OS_ANDROID)
    OperatingSystem::Android;
#else
    // Desktop builds land here too.
    OperatingSystem::Web;
#endif

} // namespace

Platform Platform::detect(const PlatformOverrides &overrides, const QString &dataDirectory)
{
    Platform platform;
    platform.os = overrides.os.value_or(HOST_SYSTEM);
    platform.screenDpi = overrides.density.value_or(AppDPIProvider::STANDARD_DPI);

    // Cut to a whole number: a class of 1.5 times the standard still scales by 1.
    const int scale = AppDPIProvider::densityClass(platform.screenDpi) / AppDPIProvider::STANDARD_DPI;
    platform.screenSize = {overrides.screenWidth.value_or(StyleConst::DEFAULT_APP_WIDTH * scale),
                           overrides.screenHeight.value_or(StyleConst::DEFAULT_APP_HEIGHT * scale)};

    if (dataDirectory.isEmpty()) {
        platform.storageDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        platform.cacheDirectory = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        platform.useKeychain = true;
    } else {
        platform.storageDirectory = QDir(dataDirectory).absoluteFilePath("storage");
        platform.cacheDirectory = QDir(dataDirectory).absoluteFilePath("cache");
    }

    platform.random = [] { return QRandomGenerator::global()->generateDouble(); };
    return platform;
}

void Platform::excludeFromBackup(const QString & /*path*/) {}

void Platform::requestBackgroundExecution() {}

void Platform::collectGarbage() {}

MemoryUse Platform::memoryUse()
{
    MemoryUse use;
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    // `uordblks` leaves out the blocks that malloc maps on their own, so `hblkhd` adds them.
    use.total = qint64(heap.uordblks) + qint64(heap.hblkhd);
    use.free = qint64(heap.fordblks);
#endif
    // Lines such as "Private_Dirty:      1234 kB".
    QFile pages("/proc/self/smaps_rollup");
    if (pages.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : pages.readAll().split('\n')) {
            // The sample line simplifies to three words; word 1 is 1234, and 1234 * 1024 adds
            // 1263616 bytes.
            if (line.startsWith("Private_"))
                use.privateBytes += line.simplified().split(' ').value(1).toLongLong() * 1024;
        }
    }
    return use;
}
