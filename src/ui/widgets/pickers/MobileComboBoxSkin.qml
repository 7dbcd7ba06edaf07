pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// A combo box: its choice on a rule, and the list that opens over it.
T.AbstractButton {
    id: control

    required property MobileComboBox combo
    property bool showIcon: true
    property bool needIconMask: true
    /// Shown for a choice that has no picture of its own.
    property string defaultIcon
    property alias horizontalPosition: callout.horizontalPosition
    property alias verticalPosition: callout.verticalPosition
    /// Counts only when the list does not open centred on the button.
    property real listWidth: NaN

    readonly property int rowHeight: 47
    readonly property bool isCentred: horizontalPosition === Callout.Middle && verticalPosition === Callout.Middle

    implicitHeight: rowHeight
    implicitWidth: implicitContentWidth + rightPadding
    opacity: enabled ? 1 : Theme.disabledOpacity
    rightPadding: downIcon.width + Theme.space4
    text: combo?.label ?? ""

    background: InputRule {}
    contentItem: IconLabel {
        color: Theme.strongText
        icon: control.showIcon ? control.combo?.icon || control.defaultIcon : ""
        needIconMask: control.needIconMask
        text: control.text
    }

    onClicked: combo.openDropDown()

    Icon {
        id: downIcon

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.accent
        name: "expand_more"
    }

    AppCallout {
        id: callout

        bodySize: Qt.size(control.isCentred || isNaN(control.listWidth) ? control.width + Theme.space8 : control.listWidth,
                          (control.combo?.requestedRowCount ?? 0) * control.rowHeight + 2)
        horizontalPosition: Callout.Middle
        isOpen: control.combo?.isOpen ?? false
        owner: control
        verticalPosition: Callout.Middle

        onClosed: control.combo?.closeDropDown()

        // A new list for each opening.
        Repeater {
            model: callout.isOpen ? 1 : 0

            SpinnerList {
                objectName: "comboList"
                anchors.fill: parent
                bandIndex: control.combo?.bandIndex ?? 0
                icons: control.combo?.icons ?? []
                labels: control.combo?.labels ?? []
                needIconMask: control.needIconMask
                rowHeight: control.rowHeight

                onSpun: index => control.combo.spinTo(index)
                onTapped: index => control.combo.tapRow(index)
            }
        }
    }
}
