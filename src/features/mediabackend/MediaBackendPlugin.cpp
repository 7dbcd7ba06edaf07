#include "features/mediabackend/MediaBackendPlugin.h"

#include "features/mediabackend/QtMediaEngine.h"

std::unique_ptr<MediaEngine> MediaBackendPlugin::create(MediaEngine::Listener &listener)
{
    return std::make_unique<QtMediaEngine>(listener);
}
