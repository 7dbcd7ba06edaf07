import QtQuick
import QtQuick.Layouts
import Pavlet.Ui

/// A dialog's title, with the cross that closes it.
RowLayout {
    id: header

    property alias text: title.text

    signal closeRequested

    Label {
        id: title

        Layout.fillWidth: true
        styleName: "title"
    }

    Button {
        objectName: "closeButton"
        iconName: "close"
        styleName: "icon"

        onClicked: header.closeRequested()
    }
}
