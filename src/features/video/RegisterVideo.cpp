/*
 * Registers the video popup's type with the shared popup factory.
 */
#include "features/video/RegisterVideo.h"

#include "features/video/view/VideoPopup.h"
#include "ui/popup/PopupFactory.h"

void registerVideo()
{
    PopupFactory::instance()->registerPopup(PopupTypes::VIDEO_POPUP);
}
