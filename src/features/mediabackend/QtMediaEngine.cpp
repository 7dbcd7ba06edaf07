#include "features/mediabackend/QtMediaEngine.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>

QtMediaEngine::QtMediaEngine(Listener &listener)
    : m_listener(listener)
{
    // A machine without a sound device plays the picture alone.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = std::make_unique<QAudioOutput>();
        m_player.setAudioOutput(m_audio.get());
    }
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_context,
                     [this](QMediaPlayer::MediaStatus status) { onStatus(status); });
    QObject::connect(&m_player, &QMediaPlayer::positionChanged, &m_context,
                     [this](qint64 ms) { m_listener.mediaPosition(double(ms) / 1000); });
    QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, &m_context,
                     [this](QMediaPlayer::PlaybackState state) {
                         if (state == QMediaPlayer::PlayingState)
                             m_listener.mediaStarted();
                         else if (state == QMediaPlayer::PausedState)
                             m_listener.mediaPaused();
                     });
    QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_context,
                     [this] { m_listener.mediaDurationChanged(); });
    QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_context,
                     [this](QMediaPlayer::Error error, const QString &text) {
                         if (error != QMediaPlayer::NoError)
                             m_listener.mediaFailed(text);
                     });
}

QtMediaEngine::~QtMediaEngine()
{
    // Nothing is announced while the player goes, and it lets go of a device before its owner can.
    m_player.disconnect(&m_context);
    if (m_sink)
        m_sink->disconnect(&m_context);
    m_player.stop();
    m_player.setSourceDevice(nullptr);
}

void QtMediaEngine::play(const QUrl &url)
{
    m_readsDevice = false;
    m_player.setSource(url);
    m_player.play();
}

void QtMediaEngine::play(QIODevice *device, const QUrl &url)
{
    m_readsDevice = true;
    m_player.setSourceDevice(device, url);
    m_player.play();
}

void QtMediaEngine::play()
{
    m_player.play();
}

void QtMediaEngine::pause()
{
    m_player.pause();
}

void QtMediaEngine::stop()
{
    m_player.stop();
}

void QtMediaEngine::seek(double seconds)
{
    const auto target = qint64(seconds * 1000);
    // Only a seek that the back end carries out ends the read that waits.
    if (m_player.isSeekable() && target != m_player.position())
        dropPendingReads();
    m_player.setPosition(target);
}

void QtMediaEngine::dropPendingReads()
{
    // The back end asks for each range of a device through calls queued to its source on the interface thread. A seek
    // ends the read that waits for them, but the queued calls would still run after it and hand the old place's bytes
    // to the first read after the seek: every later read is then answered with the bytes of the one before, the
    // picture breaks up and playing stops. The calls are dropped before the seek, while that read still waits.
    if (!m_readsDevice)
        return;
    for (QObject *child : m_player.findChildren<QObject *>()) {
        if (qstrcmp(child->metaObject()->className(), "QGstAppSrc") == 0)
            QCoreApplication::removePostedEvents(child, QEvent::MetaCall);
    }
}

void QtMediaEngine::setMuted(bool muted)
{
    if (m_audio)
        m_audio->setMuted(muted);
}

bool QtMediaEngine::isPlaying() const
{
    return m_player.playbackState() == QMediaPlayer::PlayingState;
}

double QtMediaEngine::position() const
{
    return double(m_player.position()) / 1000;
}

double QtMediaEngine::duration() const
{
    return double(m_player.duration()) / 1000;
}

QSize QtMediaEngine::videoSize() const
{
    return m_sink ? m_sink->videoSize() : QSize();
}

void QtMediaEngine::setVideoSink(QObject *sink)
{
    if (m_sink)
        m_sink->disconnect(&m_context);
    m_sink = qobject_cast<QVideoSink *>(sink);
    m_player.setVideoSink(m_sink);
    // The sink announces a new size while it holds the lock that reading the size takes, so it is read afterwards.
    if (m_sink) {
        QObject::connect(
            m_sink, &QVideoSink::videoSizeChanged, &m_context, [this] { m_listener.mediaVideoSizeChanged(); },
            Qt::QueuedConnection);
    }
    m_listener.mediaVideoSizeChanged();
}

void QtMediaEngine::onStatus(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        m_listener.mediaLoaded();
        break;
    case QMediaPlayer::EndOfMedia:
        m_listener.mediaEnded();
        break;
    case QMediaPlayer::InvalidMedia:
        m_listener.mediaFailed(m_player.errorString());
        break;
    default:
        break;
    }
}
