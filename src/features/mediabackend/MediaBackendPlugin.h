#pragma once

#include "features/video/player/MediaEngine.h"

#include <QObject>

/// The module's one object, which the app finds by its interface.
class MediaBackendPlugin : public QObject, public MediaEngineFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MEDIA_ENGINE_FACTORY_IID)
    Q_INTERFACES(MediaEngineFactory)

public:
    MediaBackendPlugin();

    std::unique_ptr<MediaEngine> create(MediaEngine::Listener &listener) override;
};
