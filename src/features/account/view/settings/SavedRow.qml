import QtQuick
import QtQuick.Layouts
import Pavlet.Account
import Pavlet.Ui

/// Fields side by side, and at the right end the button that saves them.
Item {
    id: frame

    required property SettingsRow row
    property alias buttonName: button.objectName
    property alias buttonWidth: button.width
    default property alias fields: fields.data

    Layout.fillWidth: true
    implicitHeight: fields.implicitHeight

    RowLayout {
        id: fields

        spacing: 30
        width: 514
    }

    Button {
        id: button

        anchors.bottom: parent.bottom
        anchors.right: parent.right
        enabled: frame.row.canSave
        styleName: "smallButton"
        text: qsTrId(frame.row.saved ? "Saved" : "Save").toUpperCase()
        visible: frame.row.editable

        onClicked: frame.row.save()
    }
}
