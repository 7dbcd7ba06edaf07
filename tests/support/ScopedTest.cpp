#include "support/ScopedTest.h"

#include "base/util/Logger.h"

#include <QMutex>
#include <QRandomGenerator>

#include <cstdio>

namespace {

QMutex warningsMutex; // Qt's own threads may warn too.
QStringList allowedWarnings;

void failOnWarning(QtMsgType type, const QMessageLogContext & /*context*/, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    const QMutexLocker lock(&warningsMutex);
    if (std::ranges::none_of(allowedWarnings, [&](const QString &text) { return message.contains(text); }))
        ADD_FAILURE() << "Warning: " << message.toStdString();
}

} // namespace

QString sourcePath(const QString &relativePath)
{
    return SOURCE_DIR "/" + relativePath;
}

ScopedTest::ScopedTest()
{
    qInstallMessageHandler(failOnWarning);
    restartScope({});
}

ScopedTest::~ScopedTest()
{
    endScope();
    qInstallMessageHandler(nullptr);
    allowedWarnings.clear();
}

void ScopedTest::restartScope(AppSettings settings)
{
    endScope();

    Platform platform = Platform::detect(settings.platform, dataDirectory());
    platform.random = [generator = QRandomGenerator(1)]() mutable { return generator.generateDouble(); };
    auto clock = std::make_unique<ManualClock>();
    m_clock = clock.get();
    m_scope = std::make_unique<AppScope>(std::move(settings), std::move(platform), std::move(clock));
}

QString ScopedTest::logText()
{
    return Logger::instance()->logText();
}

void ScopedTest::allowWarning(const QString &text)
{
    const QMutexLocker lock(&warningsMutex);
    allowedWarnings.append(text);
}
