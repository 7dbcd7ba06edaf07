#include "features/account/platform/EmailSound.h"

#include "ui/pictures/AssetConsts.h"

#include <QFile>
#include <QObject>
#include <QUrl>

namespace {

/// On Linux, Qt plays through a sound server, and complains as soon as it is asked for devices while none runs.
bool mayHaveAudio()
{
#ifdef Q_OS_LINUX
    return qEnvironmentVariableIsSet("PULSE_SERVER") || QFile::exists("/run/pulse/native")
           || QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native");
#else
    return true;
#endif
}

} // namespace

void EmailSound::play()
{
    if (QObject *player = mayHaveAudio() ? m_player.get() : nullptr)
        QMetaObject::invokeMethod(player, "play", Q_ARG(QUrl, QUrl(AssetConsts::SEND_EMAIL_SOUND)));
}
