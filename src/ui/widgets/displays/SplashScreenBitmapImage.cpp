/*
 * Picks the picture's side from the screen's density and its shorter side.
 */
#include "ui/widgets/displays/SplashScreenBitmapImage.h"

#include "base/platform/Platform.h"

#include <algorithm>

double SplashScreenBitmapImage::pictureSide()
{
    const Platform &platform = *Platform::instance();
    return pictureSide(platform.screenSize, platform.screenDpi);
}

double SplashScreenBitmapImage::pictureSide(QSize screen, int dpi)
{
    const double dense = IMAGE_SIZE * dpi / 160;
    // At 320 dpi the dense side is 800, so a screen 720 wide still gets 400.
    return dpi < 320 || std::min(screen.width(), screen.height()) < dense ? IMAGE_SIZE : dense;
}
