import QtQuick
import Pavlet.Ui

/// An exercise's round picture, in a ring if it is given a colour.
Picture {
    id: picture

    property color ringColor: "transparent"

    crop: true
    height: 52
    objectName: "exercisePicture"
    radius: width / 2
    visible: key !== ""
    width: 52

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        border.color: picture.ringColor
        border.width: 3
        color: "transparent"
        radius: width / 2
    }
}
