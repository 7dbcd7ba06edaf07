import QtQuick
import QtQuick.Layouts
import Pavlet.Account
import Pavlet.Ui

Item {
    id: skin

    required property SettingsStep view

    objectName: "settingsStep"

    ContentColumn {
        spacing: Theme.space16

        Label {
            objectName: "sessionLengthLabel"
            styleName: "title"
            text: qsTrId("NewIDSessionLength")
        }

        ButtonBar {
            objectName: "lengthButtonBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            evenly: true
            labels: skin.view.lengths
            selectedIndex: skin.view.lengthIndex
            styleName: "newIDSettingsButtonBar"

            onActivated: index => skin.view.chooseLength(index)
        }

        Label {
            objectName: "sessionFrequencyLabel"
            Layout.topMargin: Theme.space24
            styleName: "title"
            text: qsTrId("NewIDSessionFrequency")
        }

        ButtonBar {
            objectName: "frequencyButtonBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            evenly: true
            labels: skin.view.frequencies
            selectedIndex: skin.view.frequencyIndex
            styleName: "newIDSettingsButtonBar"

            onActivated: index => skin.view.chooseFrequency(index)
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 72
            Layout.topMargin: Theme.space24
            color: Theme.sidePanel
            radius: Theme.tileRadius

            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.space16

                Icon {
                    color: Theme.accent
                    name: "event_available"
                    size: 28
                }

                Label {
                    objectName: "endDateLabel"
                    styleName: "title"
                    text: qsTrId("EstimatedEndDate") + " " + skin.view.estimatedEndDate
                }
            }
        }
    }
}
