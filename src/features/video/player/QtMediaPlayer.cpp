#include "features/video/player/QtMediaPlayer.h"

#include "features/video/player/MediaStream.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : IMediaPlayer(parent)
{
    // A machine without a sound device plays the picture alone.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = std::make_unique<QAudioOutput>();
        m_player.setAudioOutput(m_audio.get());
    }
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::onStatus);
    connect(&m_player, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        if (!m_stopped && m_player.playbackState() == QMediaPlayer::PlayingState)
            emit timeReport(double(ms) / 1000);
    });
    connect(&m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        if (m_stopped)
            return;
        if (state == QMediaPlayer::PlayingState)
            emit started();
        else if (state == QMediaPlayer::PausedState)
            emit paused();
    });
    connect(&m_player, &QMediaPlayer::durationChanged, this, &IMediaPlayer::durationChanged);
    connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &text) {
        if (error != QMediaPlayer::NoError)
            fail(text);
    });
}

QtMediaPlayer::~QtMediaPlayer()
{
    // The back end lets go of the stream before the stream goes.
    m_stopped = true;
    m_player.stop();
    m_player.setSourceDevice(nullptr);
}

void QtMediaPlayer::load(const QUrl &url)
{
    m_ready = false;
    if (url.scheme() != QLatin1String("https")) {
        m_player.setSource(url);
        m_player.play();
        return;
    }
    m_stream = std::make_unique<MediaStream>(url);
    connect(m_stream.get(), &MediaStream::ready, this, [this, url] {
        if (m_stopped)
            return;
        m_player.setSourceDevice(m_stream.get(), url);
        m_player.play();
    });
    connect(m_stream.get(), &MediaStream::failed, this, &QtMediaPlayer::fail);
    m_stream->start();
}

void QtMediaPlayer::play()
{
    if (!m_stopped && !m_failed && m_ready)
        m_player.play();
}

void QtMediaPlayer::pause()
{
    if (!m_stopped && m_ready)
        m_player.pause();
}

void QtMediaPlayer::stop()
{
    m_stopped = true;
    m_player.stop();
}

void QtMediaPlayer::seek(double seconds)
{
    if (m_stopped || !m_ready)
        return;
    const qint64 target = qint64(seconds * 1000);
    // Only a seek that the back end carries out ends the read that waits.
    if (m_player.isSeekable() && target != m_player.position())
        dropPendingReads();
    m_player.setPosition(target);
    emit seeked();
}

void QtMediaPlayer::dropPendingReads()
{
    // The back end asks for each range of a device through calls queued to its source on the interface thread. A seek
    // ends the read that waits for them, but the queued calls would still run after it and hand the old place's bytes
    // to the first read after the seek: every later read is then answered with the bytes of the one before, the
    // picture breaks up and playing stops. The calls are dropped before the seek, while that read still waits.
    if (!m_stream)
        return;
    for (QObject *child : m_player.findChildren<QObject *>()) {
        if (qstrcmp(child->metaObject()->className(), "QGstAppSrc") == 0)
            QCoreApplication::removePostedEvents(child, QEvent::MetaCall);
    }
}

void QtMediaPlayer::setMuted(bool muted)
{
    if (m_audio)
        m_audio->setMuted(muted);
}

bool QtMediaPlayer::isPlaying() const
{
    return !m_stopped && m_player.playbackState() == QMediaPlayer::PlayingState;
}

double QtMediaPlayer::position() const
{
    return double(m_player.position()) / 1000;
}

double QtMediaPlayer::duration() const
{
    return double(m_player.duration()) / 1000;
}

QSize QtMediaPlayer::videoSize() const
{
    return m_sink ? m_sink->videoSize() : QSize();
}

void QtMediaPlayer::setVideoSink(QVideoSink *sink)
{
    if (m_sink)
        m_sink->disconnect(this);
    m_sink = sink;
    m_player.setVideoSink(sink);
    // The sink announces a new size while it holds the lock that reading the size takes, so it is read afterwards.
    if (sink)
        connect(sink, &QVideoSink::videoSizeChanged, this, &IMediaPlayer::videoSizeChanged, Qt::QueuedConnection);
    emit videoSizeChanged();
}

void QtMediaPlayer::onStatus(QMediaPlayer::MediaStatus status)
{
    if (m_stopped)
        return;
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        if (!std::exchange(m_ready, true))
            emit ready();
        break;
    case QMediaPlayer::EndOfMedia:
        // A stream that broke off ends the media early; that is a failure, not the end of the video.
        if (m_stream && m_stream->hasFailed())
            fail(tr("The video stopped arriving"));
        else
            emit ended();
        break;
    case QMediaPlayer::InvalidMedia:
        fail(m_player.errorString());
        break;
    default:
        break;
    }
}

void QtMediaPlayer::fail(const QString &reason)
{
    if (m_stopped || std::exchange(m_failed, true))
        return;
    emit failed(reason);
}
