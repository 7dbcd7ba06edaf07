#include "ui/components/activityIndicator/NativeUIActivityIndicatorView.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/util/Logger.h"
#include "ui/components/activityIndicator/ActivityIndicatorExtension.h"

#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QScreen>

QPoint NativeUIActivityIndicatorView::unrotated(QPoint point, Qt::ScreenOrientation orientation)
{
    const QPoint swapped = point.transposed();
    switch (orientation) {
    case Qt::InvertedLandscapeOrientation:
        return {swapped.x(), StyleConst::DEFAULT_APP_WIDTH - swapped.y()};
    case Qt::LandscapeOrientation:
        return {StyleConst::DEFAULT_APP_HEIGHT - swapped.x(), swapped.y()};
    default:
        return swapped;
    }
}

int NativeUIActivityIndicatorView::show(QPoint centre, int style, QRgb color)
{
    // A design pixel is a point, at either density.
    const bool oldIos =
        AppConsts::IS_IOS()
        && QOperatingSystemVersion::current() < QOperatingSystemVersion(QOperatingSystemVersion::IOS, 8);
    if (oldIos && StyleConst::SCREEN_WIDTH() >= StyleConst::SCREEN_HEIGHT())
        centre = unrotated(centre, QGuiApplication::primaryScreen()->orientation());

    Logger::logDebug("Spinner is shown: ", centre.x(), centre.y());
    return ActivityIndicatorExtension::show(centre, style, color);
}

void NativeUIActivityIndicatorView::hide(int id)
{
    ActivityIndicatorExtension::hide(id);
}
