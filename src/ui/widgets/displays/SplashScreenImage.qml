import QtQuick
import Pavlet.Ui

/// What shows while the app starts: its mark on white, unscaled and never stretched.
Rectangle {
    color: Theme.page

    Picture {
        anchors.centerIn: parent
        height: SplashScreenBitmapImage.pictureSide
        key: "SPLASH"
        width: SplashScreenBitmapImage.pictureSide
    }
}
