import QtQuick
import QtQuick.Layouts
import Pavlet.App
import Pavlet.Ui

/// Says why the app cannot start, to a person who has no terminal to read it in.
Window {
    id: window

    required property StartProblem problem

    color: Theme.dialog
    flags: Qt.Dialog
    height: skin.implicitHeight
    maximumHeight: height
    maximumWidth: width
    minimumHeight: height
    minimumWidth: width
    title: problem.heading
    visible: true
    width: skin.implicitWidth

    BasePopupSkin {
        id: skin

        anchors.fill: parent
        implicitWidth: 560
        radius: 0
        title: window.problem.heading

        buttonContent: Button {
            Layout.preferredHeight: Theme.touchTarget
            Layout.preferredWidth: 100
            objectName: "closeButton"
            text: window.problem.closeLabel

            onClicked: window.close()
        }

        Label {
            Layout.fillWidth: true
            color: Theme.strongText
            objectName: "summaryLabel"
            text: window.problem.summary
            wrapMode: Text.Wrap
        }

        GridLayout {
            Layout.fillWidth: true
            columnSpacing: Theme.space16
            columns: 2
            rowSpacing: Theme.space8

            Label {
                styleName: "caption"
                text: window.problem.fileLabel
            }

            Label {
                Layout.fillWidth: true
                objectName: "fileLabel"
                styleName: "value"
                text: window.problem.file
                wrapMode: Text.WrapAnywhere
            }

            Label {
                styleName: "caption"
                text: window.problem.keyLabel
                visible: keyLabel.visible
            }

            Label {
                id: keyLabel

                Layout.fillWidth: true
                objectName: "keyLabel"
                styleName: "value"
                text: window.problem.key
                visible: text !== ""
            }
        }

        Label {
            Layout.fillWidth: true
            objectName: "whereReadLabel"
            text: window.problem.whereRead
            visible: text !== ""
            wrapMode: Text.Wrap
        }

        Label {
            Layout.fillWidth: true
            objectName: "helpLabel"
            text: window.problem.help
            wrapMode: Text.Wrap
        }
    }
}
