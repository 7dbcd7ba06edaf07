import QtQuick
import Pavlet.Ui

Item {
    id: skin

    required property BaseView view
    property int taps: 0

    objectName: "sampleSkin"

    Button {
        objectName: "firstTile"
        text: "New ID"
        x: 140
        y: 180

        onClicked: skin.taps++
    }

    Button {
        objectName: "secondTile"
        text: "Reports"
        x: 680
        y: 180
    }

    TextInput {
        height: 40
        objectName: "field"
        width: 200
        x: 140
        y: 600
    }
}
