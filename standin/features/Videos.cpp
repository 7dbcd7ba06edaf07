// The resource centre's sample video, which the build makes and the media server serves in ranges.

#include "servers/Services.h"

#include <QFile>

namespace {

void serve(Services &services)
{
    QFile file(":/videos/focus.mp4");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The sample video is not built in");
    services.addMediaFile("/resources/videos/focus.mp4", "video/mp4", file.readAll());
}

const Feature feature(serve);

} // namespace
