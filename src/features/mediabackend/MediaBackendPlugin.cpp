#include "features/mediabackend/MediaBackendPlugin.h"

#include "features/mediabackend/QtMediaEngine.h"

MediaBackendPlugin::MediaBackendPlugin()
{
    // Qt Multimedia takes its back end from this when it is first used, which is after this module has loaded. The
    // FFmpeg back end reads and seeks a device on a thread of its own, so a read that waits for its bytes holds up no
    // frame. The GStreamer back end queues every read to the interface thread, ties no answer to the read it answers,
    // and waits there on each seek: a drag on the timeline freezes the video or ends it early.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

std::unique_ptr<MediaEngine> MediaBackendPlugin::create(MediaEngine::Listener &listener)
{
    return std::make_unique<QtMediaEngine>(listener);
}
