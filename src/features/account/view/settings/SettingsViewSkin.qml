pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Account
import Pavlet.Ui

Item {
    id: skin

    required property SettingsView view

    Scroller {
        anchors.fill: parent
        contentHeight: content.height

        Item {
            id: content

            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.max(Math.floor(skin.height), 760)
            width: 923

            ScreenHeader {
                id: header

                objectName: "settingsHeader"
                text: qsTrId("UserSettingsHeading")
            }

            ChangeIconComponentSkin {
                id: icon

                picker: skin.view.iconPicker
                x: header.x
                y: 112
            }

            AccountRows {
                id: accountRows

                anchors.left: icon.right
                anchors.leftMargin: 48
                anchors.right: header.right
                view: skin.view
                y: icon.y
            }

            Item {
                id: lowerHalf

                /// The width of each of its two columns.
                readonly property int column: 381

                width: header.width
                x: header.x
                // Under the icon and the account rows, whichever reach lower; a row that is not shown, such as the
                // address of a trainee who has none, takes no room. With all three rows it lies at 461.
                y: Math.max(icon.y + icon.height, accountRows.y + accountRows.height) + 57

                Rectangle {
                    color: Theme.rule
                    height: 2
                    width: parent.width
                }

                Heading {
                    id: rememberHeading

                    text: qsTrId("SaveCredentials")
                    width: lowerHalf.column
                    y: 22
                }

                CheckBox {
                    objectName: "saveCredsCheckBox"
                    anchors.right: parent.right
                    anchors.verticalCenter: rememberHeading.verticalCenter
                    checkable: false
                    checked: skin.view.remembersPassword
                    text: qsTrId("RememberPassword")
                    width: lowerHalf.column

                    onClicked: skin.view.toggleRememberPassword()
                }

                // The hidden target lies over this heading, where it takes no tap from a control.
                Heading {
                    id: languageHeading

                    text: qsTrId("Language&TimeZone")
                    width: parent.width
                    y: 86
                }

                MobileComboBoxSkin {
                    id: languages

                    objectName: "langCombobox"
                    combo: skin.view.langCombobox
                    width: lowerHalf.column
                    y: 127
                }

                MobileComboBoxSkin {
                    objectName: "timeZoneCombobox"
                    anchors.right: parent.right
                    combo: skin.view.timeZoneCombobox
                    width: lowerHalf.column
                    y: languages.y
                }

                Heading {
                    anchors.verticalCenter: swatches.verticalCenter
                    text: qsTrId("ColorSelectorHeader")
                    width: lowerHalf.column
                }

                Row {
                    id: swatches

                    anchors.right: parent.right
                    spacing: 15
                    y: 204

                    Repeater {
                        model: skin.view.schemeColors

                        ColorSelectinItemRenderer {
                            required property int index
                            required property color modelData

                            objectName: "swatch" + index
                            primaryColor: modelData

                            onClicked: skin.view.chooseScheme(index)
                        }
                    }
                }
            }

            Label {
                objectName: "versionLabel"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5
                anchors.right: parent.right
                anchors.rightMargin: 20
                styleName: "disabledLabel"
                text: skin.view.version
            }
        }
    }

    MouseArea {
        objectName: "hiddenTarget"
        height: width
        width: 48
        x: 48
        // Over the language heading of the unscrolled content: 540 with all three account rows.
        y: lowerHalf.y + languageHeading.y - 7

        onPressed: skin.view.pressHiddenTarget()
    }

    component Heading: Label {
        font.italic: true
        styleName: "settingsHeading"
    }
}
