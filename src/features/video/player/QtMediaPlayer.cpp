#include "features/video/player/QtMediaPlayer.h"

#include "base/util/Logger.h"
#include "features/video/player/MediaModule.h"
#include "features/video/player/MediaStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <cmath>

namespace {

/// Beside the program, as in the build, or where it is installed.
QStringList moduleLocations()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QLatin1String(MediaModule::NAME)),
            QDir::cleanPath(program.filePath(QLatin1String(MediaModule::INSTALLED_FOLDER) + '/'
                                             + QLatin1String(MediaModule::NAME)))};
}

} // namespace

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : IMediaPlayer(parent)
{
    makeEngine(moduleLocations());
}

QtMediaPlayer::QtMediaPlayer(const QString &module, QObject *parent)
    : IMediaPlayer(parent)
{
    makeEngine({module});
}

QtMediaPlayer::QtMediaPlayer(MediaEngineFactory &factory, QObject *parent)
    : IMediaPlayer(parent)
    , m_engine(factory.create(*this))
{
}

QtMediaPlayer::~QtMediaPlayer()
{
    // The back end lets go of the stream before the stream goes, and a read that waits for bytes does not hold it.
    m_stopped = true;
    if (m_stream)
        m_stream->interrupt();
    m_engine.reset();
}

void QtMediaPlayer::makeEngine(const QStringList &modules)
{
    // A module stays loaded once loaded, and each loader of it is handed the same factory.
    for (const QString &module : modules) {
        QPluginLoader loader(module);
        if (auto *factory = qobject_cast<MediaEngineFactory *>(loader.instance())) {
            m_engine = factory->create(*this);
            return;
        }
        m_missing = loader.errorString();
    }
    Logger::logError("The media module cannot be loaded: " + m_missing);
}

void QtMediaPlayer::load(const QUrl &url)
{
    m_ready = false;
    if (!m_engine) {
        // As a back end that fails, after the caller has heard of the load.
        QMetaObject::invokeMethod(
            this, [this] { fail(m_missing); }, Qt::QueuedConnection);
        return;
    }
    if (url.scheme() != QLatin1String("https")) {
        m_engine->play(url);
        return;
    }
    m_stream = std::make_unique<MediaStream>(url);
    connect(m_stream.get(), &MediaStream::ready, this, [this, url] {
        if (!m_stopped)
            m_engine->play(m_stream.get(), url);
    });
    connect(m_stream.get(), &MediaStream::failed, this, &QtMediaPlayer::fail);
    m_stream->start();
}

void QtMediaPlayer::play()
{
    if (m_engine && !m_stopped && !m_failed && m_ready)
        m_engine->play();
}

void QtMediaPlayer::pause()
{
    if (m_engine && !m_stopped && m_ready)
        m_engine->pause();
}

void QtMediaPlayer::stop()
{
    m_stopped = true;
    // The back end waits for its reader as it stops, and a read may be waiting for bytes.
    if (m_stream)
        m_stream->interrupt();
    if (m_engine)
        m_engine->stop();
}

void QtMediaPlayer::seek(double seconds)
{
    if (!m_engine || m_stopped || !m_ready)
        return;
    m_position = seconds;
    m_engine->seek(seconds);
}

void QtMediaPlayer::setMuted(bool muted)
{
    if (m_engine)
        m_engine->setMuted(muted);
}

bool QtMediaPlayer::isPlaying() const
{
    return m_engine && !m_stopped && m_engine->isPlaying();
}

double QtMediaPlayer::position() const
{
    return m_engine ? m_engine->position() : 0;
}

double QtMediaPlayer::duration() const
{
    return m_duration;
}

QSize QtMediaPlayer::videoSize() const
{
    return m_engine ? m_engine->videoSize() : QSize();
}

void QtMediaPlayer::setVideoSink(QObject *sink)
{
    if (m_engine)
        m_engine->setVideoSink(sink);
}

void QtMediaPlayer::mediaLoaded()
{
    mediaDurationChanged();
    if (!m_stopped && !std::exchange(m_ready, true))
        emit ready();
}

void QtMediaPlayer::mediaEnded()
{
    if (m_stopped || m_failed || m_ended)
        return;
    // Media that ends well before its length has broken off, as a stream that stopped arriving does: that is a
    // failure of the video, not its end.
    const double at = std::max(m_position, m_engine->position());
    if ((m_stream && m_stream->hasFailed()) || (m_duration > 0 && at < m_duration - END_TOLERANCE)) {
        Logger::logDebug(QStringLiteral("The video ended at %1 s of %2 s").arg(at).arg(m_duration));
        fail(tr("The video stopped arriving"));
        return;
    }
    m_ended = true;
    emit ended();
}

void QtMediaPlayer::mediaFailed(const QString &reason)
{
    fail(reason);
}

void QtMediaPlayer::mediaStarted()
{
    m_stillReports = 0;
    if (!m_stopped)
        emit started();
}

void QtMediaPlayer::mediaPaused()
{
    if (!m_stopped)
        emit paused();
}

void QtMediaPlayer::mediaPosition(double seconds)
{
    const bool still = std::abs(seconds - std::exchange(m_position, seconds)) < STILL_STEP;
    const bool waited = waitsForData();
    if (!isPlaying()) {
        m_stillReports = 0;
        return;
    }
    // Playing stands still at the end too, for the moment before the end is announced, and while the back end waits
    // for its bytes, which a wake would not bring any sooner.
    if (still && !waited && m_duration > 0 && seconds < m_duration - END_TOLERANCE) {
        if (++m_stillReports >= STILL_REPORTS) {
            m_stillReports = 0;
            m_engine->wake();
        }
    } else {
        m_stillReports = 0;
    }
    emit timeReport(seconds);
}

bool QtMediaPlayer::waitsForData()
{
    // Qt's FFmpeg back end says neither that it buffers nor that it has stalled: it goes on saying that its media is
    // buffered while it waits for bytes. So a read of the stream that waits, or has waited since the report before,
    // counts as well.
    const quint64 waits = m_stream ? m_stream->waitsForBytes() : 0;
    const bool waited = std::exchange(m_streamWaits, waits) != waits || (m_stream && m_stream->isWaitingForBytes());
    return waited || m_engine->isWaitingForData();
}

void QtMediaPlayer::mediaSeeked()
{
    m_stillReports = 0;
    if (!m_stopped)
        emit seeked();
}

void QtMediaPlayer::mediaDurationChanged()
{
    // The length is kept from the load on: the back end may forget it as the media ends or fails.
    const double duration = m_engine->duration();
    if (duration > 0 && duration != m_duration) {
        m_duration = duration;
        emit durationChanged();
    }
}

void QtMediaPlayer::mediaVideoSizeChanged()
{
    emit videoSizeChanged();
}

void QtMediaPlayer::fail(const QString &reason)
{
    if (m_stopped || std::exchange(m_failed, true))
        return;
    emit failed(reason);
}
