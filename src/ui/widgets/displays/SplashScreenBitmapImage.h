#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSize>

/// The size of the start-up picture, in the screen's own pixels: shown unscaled, it looks the same on every screen of
/// a density, and a dense screen gets its sharper version only where that fits.
class SplashScreenBitmapImage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pictureSide READ pictureSide CONSTANT)

public:
    static constexpr double IMAGE_SIZE = 400;

    using QObject::QObject;

    /// Of this device.
    static double pictureSide();
    static double pictureSide(QSize screen, int dpi);
};
