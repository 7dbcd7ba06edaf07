#pragma once

#include "ui/components/activityIndicator/IActivityIndicator.h"

/// The system's spinner, through the native extension.
class NativeUIActivityIndicatorView final : public IActivityIndicator
{
public:
    /// Before iOS 8 the system's coordinates did not turn with the device; this is a point in those.
    static QPoint unrotated(QPoint point, Qt::ScreenOrientation orientation);

    int show(QPoint centre, int style, QRgb color) override;
    void hide(int id) override;
};
