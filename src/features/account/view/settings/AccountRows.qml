import QtQuick
import QtQuick.Layouts
import Pavlet.Account
import Pavlet.Ui

/// The name, the e-mail address and the password, each with its Save button.
ColumnLayout {
    id: rows

    required property SettingsView view
    readonly property bool isTyping: nameInput.activeFocus || emailInput.activeFocus || passwordInput.activeFocus
                                     || confirmInput.activeFocus

    spacing: 56

    onIsTypingChanged: if (isTyping) view.closeDropDowns()

    SavedRow {
        buttonName: "saveNameButton"
        buttonWidth: rows.view.saveButtonWidth
        row: rows.view.nameRow

        Field {
            caption: qsTrId("UserSettingsName").toUpperCase()

            TextField {
                id: nameInput

                objectName: "userNameTextInput"
                Layout.fillWidth: true
                enabled: rows.view.nameRow.editable
                text: rows.view.nameRow.text

                onTextEdited: rows.view.nameRow.edit(text)
            }
        }
    }

    SavedRow {
        buttonName: "saveEmailButton"
        buttonWidth: rows.view.saveButtonWidth
        row: rows.view.emailRow
        visible: rows.view.emailVisible

        Field {
            caption: qsTrId("EMail").toUpperCase()

            TextField {
                id: emailInput

                objectName: "emailTextInput"
                Layout.fillWidth: true
                enabled: rows.view.emailRow.editable
                inputMethodHints: Qt.ImhEmailCharactersOnly
                text: rows.view.emailRow.text

                onTextEdited: rows.view.emailRow.edit(text)
            }
        }
    }

    SavedRow {
        buttonName: "savePassButton"
        buttonWidth: rows.view.saveButtonWidth
        row: rows.view.passwordRow

        Field {
            caption: qsTrId("UserSettingsPassword").toUpperCase()

            PasswordTextInput {
                id: passwordInput

                objectName: "passwordTextInput"
                Layout.fillWidth: true
                passwordStrength: rows.view.passwordRow.passwordStrength
                text: rows.view.passwordRow.text

                onTextEdited: rows.view.passwordRow.edit(text)
            }
        }

        Field {
            caption: qsTrId("ConfirmPassword").toUpperCase()

            TextField {
                id: confirmInput

                objectName: "passwordConfirmTextInput"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                text: rows.view.passwordRow.confirmation

                onReleased: InputRules.clearPlaceholder(confirmInput)
                onTextEdited: rows.view.passwordRow.editConfirmation(text)
            }
        }
    }

    component Field: Captioned {
        Layout.preferredWidth: 1
        captionStyle: "settingsLabel"
    }
}
