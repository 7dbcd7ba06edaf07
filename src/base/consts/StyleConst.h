#pragma once

#include <QSize>

struct Platform;

/// Decides which of the two density classes a device belongs to.
namespace AppDPIProvider {

inline constexpr int STANDARD_DPI = 160;
inline constexpr int HIGH_DPI = 320;

int densityClass(int screenDpi);
int runtimeDPI(const Platform &platform);

} // namespace AppDPIProvider

/// Screen metrics. Like all sizes in the app they are design pixels: the root item is scaled once, by `SCALE_FACTOR`
/// times the whole-app scale, and no other code multiplies by the density.
namespace StyleConst {

inline constexpr int DEFAULT_APP_WIDTH = 1024;
inline constexpr int DEFAULT_APP_HEIGHT = 768;
inline constexpr double SCALE_THRESHOLD_VALUE = 620.0 / DEFAULT_APP_HEIGHT;
inline constexpr int WHEEL_MOVEMENT_DELTA = 20;

int runtimeDPI();
/// Screen pixels to the design pixel: 1 or 2.
int SCALE_FACTOR();

double SCREEN_WIDTH();
double SCREEN_HEIGHT();
/// The room for layout: the screen, but never less than the design size; the design size where the whole app is scaled.
double APP_WIDTH();
double APP_HEIGHT();
double FULLSCREEN_APP_WIDTH();
double FULLSCREEN_APP_HEIGHT();

/// On a screen well below the design size the whole app is squeezed to fit, each axis by its own factor.
bool needToScaleWholeApp();
double APP_SCALE_X();
double APP_SCALE_Y();

/// The uniform scale of each screen's content; other than 1 only on Android.
double getContentScale();

} // namespace StyleConst
