#pragma once

#include <QPoint>
#include <QRgb>

/// The spinner styles that the native extension understands on iOS.
enum UIActivityIndicatorViewStyle {
    UIActivityIndicatorViewStyleWhiteLarge = 0,
    UIActivityIndicatorViewStyleWhite = 1,
    UIActivityIndicatorViewStyleGray = 2,
};

/// Those that it understands on Android, where the app draws its own spinners instead.
enum class ProgressBarStyle {
    progressBarStyle = 16842871,
    progressBarStyleHorizontal = 16842872,
    progressBarStyleSmall = 16842873,
    progressBarStyleLarge = 16842874,
    progressBarStyleInverse = 16843399,
    progressBarStyleSmallInverse = 16843400,
    progressBarStyleLargeInverse = 16843401,
};

/// A way to show a spinner above the whole app.
class IActivityIndicator
{
public:
    virtual ~IActivityIndicator() = default;

    /// Returns the id that `hide` takes.
    virtual int show(QPoint centre, int style, QRgb color) = 0;
    virtual void hide(int id) = 0;
};
