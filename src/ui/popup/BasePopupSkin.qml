import QtQuick
import QtQuick.Layouts
import Pavlet.Ui

/// The frame of a dialog: an optional title, the body (its children, in a column) and a row of buttons.
/// It is as large as its content asks; set `implicitWidth` or `implicitHeight` to fix a side.
Frame {
    id: frame

    property string title
    default property alias popupContent: contentGroup.data
    property alias buttonContent: buttonsGroup.data
    property int padding: Theme.dialogPadding
    /// Whether the row of buttons spans the dialog; otherwise it is centred.
    property bool wideButtonRow: false

    color: Theme.dialog
    implicitHeight: column.implicitHeight + 2 * padding
    implicitWidth: column.implicitWidth + 2 * padding
    radius: Theme.tileRadius

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: frame.padding
        spacing: Theme.space24

        ColumnLayout {
            id: contentGroup

            spacing: Theme.space16

            Label {
                Layout.fillWidth: true
                objectName: "titleLabel"
                styleName: "title"
                text: frame.title
                visible: text !== ""
                wrapMode: Text.Wrap
            }
        }

        RowLayout {
            id: buttonsGroup

            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: false
            Layout.fillWidth: frame.wideButtonRow
            spacing: Theme.space16
            visible: children.length > 0
        }
    }
}
