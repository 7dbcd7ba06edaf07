import QtQuick
import QtQuick.Layouts
import Pavlet.Account
import Pavlet.Ui

Item {
    id: skin

    required property PersonalInfoStep view

    Keys.onPressed: view.onKeyDown()

    ContentColumn {
        spacing: Theme.space32

        RowLayout {
            spacing: Theme.space32

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: false
                Layout.preferredWidth: 223
                spacing: Theme.space16

                Label {
                    objectName: "genderLabel"
                    styleName: "title"
                    text: qsTrId("NewIDGender")
                }

                ButtonBar {
                    objectName: "genderButtonBar"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    evenly: true
                    labels: skin.view.genders
                    selectedIndex: skin.view.genderIndex
                    styleName: "genderButtonBar"

                    onActivated: index => skin.view.chooseGender(index)
                }

                Label {
                    objectName: "birthDateLabel"
                    Layout.topMargin: Theme.space24
                    styleName: "title"
                    text: qsTrId("NewIDBirthDate")
                }

                MobileDateChooserSkin {
                    objectName: "birthDateChooser"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    chooser: skin.view.birthDateChooser
                }
            }

            ColumnLayout {
                spacing: Theme.space16

                Label {
                    objectName: "timeZoneLabel"
                    styleName: "title"
                    text: qsTrId("NewIDTimeZone")
                }

                MapComponentSkin {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 296
                    map: skin.view.map
                }
            }
        }

        Button {
            objectName: "createIdButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.minimumWidth: 194
            Layout.preferredHeight: 56
            enabled: skin.view.canCreate
            styleName: "bigButton"
            text: qsTrId("NewIDCreate")

            onClicked: skin.view.createIDClicked()
        }
    }
}
