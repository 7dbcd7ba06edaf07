/*
 * Turns the screen's pixels and density into design pixels and decides how the app fits them. The
 * density class gives a factor of 1 or 2, the screen size is divided by it, and the ratios to the
 * 1024 by 768 design size follow from that. The smaller ratio chooses between two modes: squeezing
 * the whole app, or laying it out at the screen's size.
 */
#include "base/consts/StyleConst.h"

#include "base/consts/AppConsts.h"
#include "base/platform/Platform.h"

#include <algorithm>

namespace {

constexpr int HIGH_DENSITY_FROM_DPI = 260;

double widthRatio()
{
    return StyleConst::SCREEN_WIDTH() / StyleConst::DEFAULT_APP_WIDTH;
}

double heightRatio()
{
    return StyleConst::SCREEN_HEIGHT() / StyleConst::DEFAULT_APP_HEIGHT;
}

double fitRatio()
{
    return std::min(widthRatio(), heightRatio());
}

} // namespace

int AppDPIProvider::densityClass(int screenDpi)
{
    return screenDpi < HIGH_DENSITY_FROM_DPI ? STANDARD_DPI : HIGH_DPI;
}

int AppDPIProvider::runtimeDPI(const Platform &platform)
{
    if (platform.os == OperatingSystem::Ios) {
        const auto hasSide = [size = platform.screenSize](int side) {
            return size.width() == side || size.height() == side;
        };
        // On iOS the screen size outranks the reported DPI: a side of 1024 means standard density
        // and one of 2048 high density, in either orientation. Other sizes fall through to the
        // DPI.
        if (hasSide(StyleConst::DEFAULT_APP_WIDTH))
            return STANDARD_DPI;
        if (hasSide(2 * StyleConst::DEFAULT_APP_WIDTH))
            return HIGH_DPI;
    }
    return densityClass(platform.screenDpi);
}

namespace StyleConst {

int runtimeDPI()
{
    return AppDPIProvider::runtimeDPI(*Platform::instance());
}

int SCALE_FACTOR()
{
    return runtimeDPI() / AppDPIProvider::STANDARD_DPI;
}

double SCREEN_WIDTH()
{
    return double(Platform::instance()->screenSize.width()) / SCALE_FACTOR();
}

double SCREEN_HEIGHT()
{
    return double(Platform::instance()->screenSize.height()) / SCALE_FACTOR();
}

// A whole-app scale squeezes the design size onto the screen, so a layout any wider or taller lies off its edge.
double APP_WIDTH()
{
    return needToScaleWholeApp() ? DEFAULT_APP_WIDTH : std::max<double>(DEFAULT_APP_WIDTH, SCREEN_WIDTH());
}

double APP_HEIGHT()
{
    return needToScaleWholeApp() ? DEFAULT_APP_HEIGHT : std::max<double>(DEFAULT_APP_HEIGHT, SCREEN_HEIGHT());
}

double FULLSCREEN_APP_WIDTH()
{
    return needToScaleWholeApp() ? APP_WIDTH() : SCREEN_WIDTH();
}

double FULLSCREEN_APP_HEIGHT()
{
    return needToScaleWholeApp() ? APP_HEIGHT() : SCREEN_HEIGHT();
}

bool needToScaleWholeApp()
{
    // The threshold is 620 / 768, about 0.807. A 1280 by 600 screen at factor 1 has ratios 1.25
    // and 0.78, so it is scaled by 1.25 across and 0.78 down.
    return fitRatio() < SCALE_THRESHOLD_VALUE;
}

double APP_SCALE_X()
{
    return needToScaleWholeApp() ? widthRatio() : 1;
}

double APP_SCALE_Y()
{
    return needToScaleWholeApp() ? heightRatio() : 1;
}

double getContentScale()
{
    // An Android screen of 1280 by 800 at factor 1 gives min(1.25, 1.04) = 1.04. Under a whole-app
    // scale this stays 1, so the two never multiply.
    return AppConsts::IS_ANDROID() && !needToScaleWholeApp() ? fitRatio() : 1;
}

} // namespace StyleConst
