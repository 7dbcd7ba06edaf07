import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pavlet.Account
import Pavlet.Ui

/// A step's number, title and value, over its part of the step bar's background.
T.AbstractButton {
    id: crumb

    required property wizardStep step
    readonly property color textColor: step.reached ? Theme.textOnAccent : Theme.deepAccent

    focusPolicy: Qt.NoFocus
    leftPadding: Theme.space24
    opacity: down ? 0.7 : 1
    rightPadding: Theme.space8
    text: step.viewValue

    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            Layout.preferredHeight: 32
            Layout.preferredWidth: 32
            border.color: crumb.step.reached ? Theme.textOnAccent : Theme.accent
            color: crumb.step.indexLit ? Theme.accent : "transparent"
            radius: height / 2

            Label {
                anchors.centerIn: parent
                color: crumb.step.indexLit ? Theme.textOnAccent : look.color
                styleName: "wizardIndexLabel"
                text: crumb.step.stepIndex
            }
        }

        Column {
            Layout.fillWidth: true

            Label {
                color: crumb.textColor
                font.weight: Font.DemiBold
                styleName: "stepIndexName"
                text: crumb.step.stepTitle.toUpperCase()
                width: parent.width
            }

            Label {
                color: crumb.textColor
                font.pixelSize: crumb.step.valueSize
                fontSizeMode: Text.HorizontalFit
                height: 30
                minimumPixelSize: Theme.captionSize
                styleName: "wizardValueLabel"
                text: crumb.text
                verticalAlignment: Text.AlignVCenter
                visible: text !== ""
                width: parent.width
            }
        }
    }
}
