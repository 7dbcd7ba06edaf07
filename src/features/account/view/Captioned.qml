import QtQuick
import QtQuick.Layouts
import Pavlet.Ui

/// A control of a form, under its caption.
ColumnLayout {
    property alias caption: label.text
    property alias captionStyle: label.styleName

    spacing: 0

    Label {
        id: label

        Layout.fillWidth: true
        styleName: "caption"
    }
}
