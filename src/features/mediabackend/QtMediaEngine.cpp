#include "features/mediabackend/QtMediaEngine.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QSemaphore>

#include <memory>

/// The player's own thread, where the player is made, driven and deleted.
class PlayerThread : public QThread
{
public:
    explicit PlayerThread(std::function<void(QMediaPlayer &)> setUp)
        : m_setUp(std::move(setUp))
    {
        setObjectName("MediaPlayer");
    }

    /// Starts the thread and returns once its player is there.
    QMediaPlayer *begin()
    {
        start();
        m_made.acquire();
        return m_player;
    }

protected:
    void run() override
    {
        QMediaPlayer player;
        // A machine without a sound device plays the picture alone.
        std::unique_ptr<QAudioOutput> audio;
        if (!QMediaDevices::audioOutputs().isEmpty()) {
            audio = std::make_unique<QAudioOutput>();
            player.setAudioOutput(audio.get());
        }
        m_setUp(player);
        m_player = &player;
        m_made.release();
        exec();
        player.setAudioOutput(nullptr);
    }

private:
    std::function<void(QMediaPlayer &)> m_setUp;
    QSemaphore m_made;
    QMediaPlayer *m_player = nullptr;
};

QtMediaEngine::QtMediaEngine(Listener &listener)
    : m_listener(listener)
{
    m_thread = new PlayerThread([this](QMediaPlayer &player) {
        // Each announcement is taken on the interface thread; the error text is read where the player lives.
        QObject::connect(
            &player, &QMediaPlayer::mediaStatusChanged, &player, [this, &player](QMediaPlayer::MediaStatus status) {
                const QString error = status == QMediaPlayer::InvalidMedia ? player.errorString() : QString();
                QMetaObject::invokeMethod(
                    &m_context, [this, status, error] { onStatus(status, error); }, Qt::QueuedConnection);
            });
        // The state and the time are passed on unless the engine itself has the player leave its state and come
        // back, which nobody is to hear of; everything else it says is passed on whenever it comes.
        QObject::connect(&player, &QMediaPlayer::positionChanged, &player, [this](qint64 ms) {
            if (!m_toggling)
                QMetaObject::invokeMethod(
                    &m_context, [this, ms] { onPosition(ms); }, Qt::QueuedConnection);
        });
        QObject::connect(&player, &QMediaPlayer::playbackStateChanged, &player,
                         [this](QMediaPlayer::PlaybackState state) {
                             if (!m_toggling)
                                 announceState(state);
                         });
        QObject::connect(&player, &QMediaPlayer::durationChanged, &m_context, [this](qint64 ms) {
            m_duration = double(ms) / 1000;
            m_listener.mediaDurationChanged();
        });
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &m_context,
                         [this](QMediaPlayer::Error error, const QString &text) {
                             if (error != QMediaPlayer::NoError)
                                 m_listener.mediaFailed(text);
                         });
    });
    m_player = m_thread->begin();
}

QtMediaEngine::~QtMediaEngine()
{
    // Nothing is announced while the player goes, and it lets go of a device before its owner can. The owner has
    // interrupted the device first, so a read that waited for bytes has ended and the player's thread is free.
    if (m_sink)
        m_sink->disconnect(&m_context);
    PlayerThread *thread = m_thread;
    post([thread](QMediaPlayer &player) {
        player.disconnect();
        player.stop();
        player.setVideoSink(nullptr);
        player.setSourceDevice(nullptr);
        thread->quit();
    });
    thread->wait();
    delete thread;
}

void QtMediaEngine::announceState(QMediaPlayer::PlaybackState state)
{
    QMetaObject::invokeMethod(
        &m_context,
        [this, state] {
            m_playing = state == QMediaPlayer::PlayingState;
            // Word of a play or a pause asked for before the last call comes too late to count.
            if (state == QMediaPlayer::PlayingState && m_playAsked)
                m_listener.mediaStarted();
            else if (state == QMediaPlayer::PausedState && !m_playAsked)
                m_listener.mediaPaused();
        },
        Qt::QueuedConnection);
}

void QtMediaEngine::onPosition(qint64 ms)
{
    // Reports from before the newest seek are from the old place.
    if (m_seeking)
        return;
    m_position = double(ms) / 1000;
    m_listener.mediaPosition(m_position);
}

void QtMediaEngine::toggle(QMediaPlayer &player)
{
    const QMediaPlayer::PlaybackState state = player.playbackState();
    if (state == QMediaPlayer::StoppedState)
        return;
    // Only the state and the time that the toggle itself brings are kept quiet: a status or a failure that the back
    // end raises meanwhile goes on as ever.
    m_toggling = true;
    if (state == QMediaPlayer::PlayingState) {
        player.pause();
        player.play();
    } else {
        // Playing for that moment could let a few milliseconds of sound out.
        QAudioOutput *audio = player.audioOutput();
        const bool muted = audio && audio->isMuted();
        if (audio)
            audio->setMuted(true);
        player.play();
        player.pause();
        if (audio)
            audio->setMuted(muted);
    }
    m_toggling = false;
    // A player that has not come back to its state, as one that has failed meanwhile, is heard of.
    if (player.playbackState() != state)
        announceState(player.playbackState());
}

void QtMediaEngine::post(std::function<void(QMediaPlayer &)> call)
{
    QMetaObject::invokeMethod(
        m_player, [player = m_player, call = std::move(call)] { call(*player); }, Qt::QueuedConnection);
}

void QtMediaEngine::play(const QUrl &url)
{
    m_playAsked = true;
    post([url](QMediaPlayer &player) {
        player.setSource(url);
        player.play();
    });
}

void QtMediaEngine::play(QIODevice *device, const QUrl &url)
{
    m_playAsked = true;
    post([device, url](QMediaPlayer &player) {
        player.setSourceDevice(device, url);
        player.play();
    });
}

void QtMediaEngine::play()
{
    // A play while it plays is not passed on: the back end only plays on.
    if (std::exchange(m_playAsked, true))
        return;
    post([](QMediaPlayer &player) { player.play(); });
}

void QtMediaEngine::pause()
{
    const bool wasPlaying = isPlaying();
    m_playAsked = false;
    post([](QMediaPlayer &player) { player.pause(); });
    // The video is paused for whoever watches it from now on, however long the player's thread takes to get there: a
    // cue's quiz must not show over a video that still plays.
    if (wasPlaying)
        m_listener.mediaPaused();
}

void QtMediaEngine::stop()
{
    m_playAsked = false;
    post([](QMediaPlayer &player) { player.stop(); });
}

void QtMediaEngine::seek(double seconds)
{
    const auto target = qint64(seconds * 1000);
    m_lastSeek = target;
    m_seeking = true;
    m_position = seconds;
    // A seek is posted only when none waits: the one posted takes the newest target when its turn comes.
    if (m_nextSeek->exchange(target) >= 0)
        return;
    post([next = m_nextSeek, context = &m_context, this](QMediaPlayer &player) {
        const qint64 ms = next->exchange(-1);
        if (ms < 0)
            return;
        player.setPosition(ms);
        // The back end's reader stops once it has read to the end of the media, as it does from anywhere in about
        // the last second, and a seek alone does not start it again: only a change between playing and pausing does.
        // A seek after that would find a single packet, so a paused video would show no new picture and a playing one
        // would stall. Before the seek would be too early: the reader, woken where it stopped, would at once read the
        // end again and stop before the seek came.
        toggle(player);
        QMetaObject::invokeMethod(
            context, [this, ms] { onSeekDone(ms); }, Qt::QueuedConnection);
    });
}

void QtMediaEngine::onSeekDone(qint64 ms)
{
    // Only the newest seek holds the position; the listener hears of it once the player has carried it out.
    if (ms == m_lastSeek && *m_nextSeek < 0) {
        m_seeking = false;
        m_listener.mediaSeeked();
    }
}

void QtMediaEngine::wake()
{
    // The back end starts its decoding as the media loads, and when that start comes as the play that follows is
    // carried out, the decoding now and then sleeps on while the player plays: no picture comes, and the time stands.
    // A change of state wakes it, as it wakes the reader after a seek. A player that no longer plays has nothing to
    // wake.
    post([this](QMediaPlayer &player) {
        if (player.playbackState() == QMediaPlayer::PlayingState)
            toggle(player);
    });
}

void QtMediaEngine::setMuted(bool muted)
{
    post([muted](const QMediaPlayer &player) {
        if (QAudioOutput *audio = player.audioOutput())
            audio->setMuted(muted);
    });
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
    // A sink that goes must be let go of before it does, so this waits for the player's thread. It is free then: the
    // sink changes before the video is loaded and after it has been stopped, which interrupts its reads.
    QMetaObject::invokeMethod(
        m_player, [player = m_player, next = m_sink.data()] { player->setVideoSink(next); },
        Qt::BlockingQueuedConnection);
    // The sink announces a new size while it holds the lock that reading the size takes, so it is read afterwards.
    if (m_sink) {
        QObject::connect(
            m_sink, &QVideoSink::videoSizeChanged, &m_context, [this] { m_listener.mediaVideoSizeChanged(); },
            Qt::QueuedConnection);
    }
    m_listener.mediaVideoSizeChanged();
}

void QtMediaEngine::onStatus(QMediaPlayer::MediaStatus status, const QString &error)
{
    m_waitingForData = false;
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        m_listener.mediaLoaded();
        break;
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::StalledMedia:
        m_waitingForData = true;
        return;
    case QMediaPlayer::EndOfMedia:
        m_playAsked = false;
        m_listener.mediaEnded();
        break;
    case QMediaPlayer::InvalidMedia:
        m_listener.mediaFailed(error);
        break;
    default:
        break;
    }
}
