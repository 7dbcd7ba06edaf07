#include "base/util/Logger.h"

#include "base/consts/AppConsts.h"
#include "base/platform/Clock.h"
#include "base/platform/Platform.h"

#include <QDir>
#include <QFile>

namespace {

QString logFileName(const QDateTime &launch)
{
    // Qt counts 12 hours only in a pattern with the AM/PM marker, which the name does not carry.
    return AppConsts::LOCAL_LOGS_FOLDER + "log_" + launch.toString("yyyy_MM_dd_hh_mm AP").section(' ', 0, 0) + ".txt";
}

LogMessage::Kind kindOf(QLatin1StringView typeName)
{
    if (typeName == Logger::DEBUG_MESSAGE_TYPE)
        return LogMessage::Kind::Debug;
    if (typeName == Logger::NETWORK_MESSAGE_TYPE)
        return LogMessage::Kind::Network;
    return typeName == Logger::ERROR_MESSAGE_TYPE ? LogMessage::Kind::Error : LogMessage::Kind::Plain;
}

} // namespace

Logger::Logger()
    : m_filePath(QDir(Platform::instance()->storageDirectory).filePath(logFileName(Clock::instance()->now())))
{
}

void Logger::log(const QString &text, QLatin1StringView typeName)
{
    if (instance()->m_enabled)
        instance()->write(kindOf(typeName), {text});
}

void Logger::turnOff()
{
    instance()->m_enabled = false;
}

void Logger::turnOn()
{
    instance()->m_enabled = true;
}

void Logger::clearLog()
{
    QFile::remove(instance()->m_filePath);
}

void Logger::write(LogMessage::Kind kind, const ValueList &args)
{
    const LogMessage message(kind, Clock::instance()->now(), args);
    m_logText += message.toString() + '\n';
    appendToFile(message.toStringWithoutFormat() + '\n');
    emit change();
}

/// Opens and closes the file for every line, so that a crash loses none. A failure has nowhere to be reported.
/// The lines name people and their addresses, so the file is the user's alone from its creation on.
void Logger::appendToFile(const QString &line) const
{
    QDir().mkpath(QFileInfo(m_filePath).path());
    QFile file(m_filePath);
    if (file.open(QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner)) {
        Platform::excludeFromBackup(m_filePath);
        file.write(line.toUtf8());
    }
}
