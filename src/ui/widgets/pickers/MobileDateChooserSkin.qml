pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// A date chooser: month and year in a frame, and the spinner that opens below its icon.
T.AbstractButton {
    id: control

    required property MobileDateChooser chooser
    property color color: down ? Theme.deepAccent : Theme.accent
    property bool borderVisible: true

    implicitHeight: Theme.touchTarget
    implicitWidth: 200
    leftPadding: 12
    opacity: enabled ? 1 : Theme.disabledOpacity
    rightPadding: iconGroup.width
    text: chooser?.label ?? ""

    background: Frame {
        border.color: control.color
        border.width: control.borderVisible ? 1 : 0
        color: "transparent"
        radius: Theme.controlRadius
    }
    contentItem: Label {
        color: control.color
        styleName: "strong"
        text: control.text
        verticalAlignment: Text.AlignVCenter
    }

    onClicked: chooser.openDropDown()

    Icon {
        id: iconGroup

        anchors.right: parent.right
        color: control.color
        height: parent.height
        name: "event"
        size: 20
        width: size + 2 * control.leftPadding
    }

    AppCallout {
        id: callout

        bodySize: Qt.size(Math.max(control.width, control.implicitWidth) + 2, 222)
        horizontalPosition: Callout.End
        isOpen: control.chooser?.isOpen ?? false
        owner: iconGroup
        verticalPosition: Callout.After

        onClosed: control.chooser?.closeDropDown()

        // A new spinner for each opening.
        Repeater {
            model: callout.isOpen ? 1 : 0

            MonthYearDateSpinner {
                anchors.fill: parent
                chooser: control.chooser
            }
        }
    }
}
