import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// A box with a label beside it. Set `checkable: false` and answer `clicked` when a model decides what is ticked.
T.AbstractButton {
    id: control

    /// White, to stand on the accent.
    property bool inverse: false
    /// A frame around box and label.
    property bool framed: false
    /// One of several, of which only one can be chosen.
    property bool round: false
    property real boxX: framed ? 6 : 0
    property color boxColor: inverse ? Theme.textOnAccent : checked || down ? Theme.accent : Theme.quietText
    property color textColor: inverse ? (checked || down ? Theme.textOnAccent : Theme.tint) : Theme.strongText

    checkable: true
    focusPolicy: Qt.NoFocus
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + Theme.space8)
    implicitWidth: Math.max(Theme.touchTarget, leftPadding + Math.ceil(implicitContentWidth) + rightPadding)
    leftPadding: implicitIndicatorWidth + (framed ? 6 : 0) + (text === "" ? 0 : Theme.space8)
    opacity: enabled ? 1 : Theme.disabledOpacity
    rightPadding: framed ? 12 : 0

    background: Frame {
        border.color: control.boxColor
        color: "transparent"
        radius: Theme.controlRadius
        visible: control.framed
    }
    contentItem: Label {
        color: control.textColor
        text: control.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
    indicator: Icon {
        color: control.boxColor
        height: control.height
        name: control.round ? (control.checked ? "radio_button_checked" : "radio_button_unchecked")
                            : (control.checked ? "check_box" : "check_box_outline_blank")
        x: control.boxX
    }
}
