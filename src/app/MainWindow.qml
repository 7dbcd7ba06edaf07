import QtQuick
import Pavlet.App
import Pavlet.Ui

Window {
    id: stage

    required property PavletMobile app

    color: Theme.page
    // For the file dialog that Qt draws where the desktop has none.
    palette.highlight: Theme.accent
    palette.highlightedText: Theme.strongText
    title: "Pavlet"

    // The one place where design pixels become the screen's.
    Item {
        height: stage.app.size.height
        objectName: "systemManager"
        width: stage.app.size.width

        transform: Scale {
            xScale: stage.app.scale.width
            yScale: stage.app.scale.height
        }

        ViewHost {
            anchors.fill: parent
            view: stage.app.frame
        }
    }

    // Outside the scaled root, in the screen's own pixels.
    SplashScreenImage {
        anchors.fill: parent
        visible: !stage.app.hasStarted
    }
}
