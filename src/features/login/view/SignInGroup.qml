import QtQuick
import QtQuick.Layouts
import Pavlet.Login
import Pavlet.Ui

/// The sign-in form. The error line keeps its room, so that nothing moves under the finger.
ColumnLayout {
    id: group

    required property LoginView view

    spacing: 0

    Label {
        Layout.topMargin: Theme.space16
        styleName: "loginLabel"
        text: qsTrId("USERNAME").toUpperCase()
    }

    TextField {
        EnterKey.type: Qt.EnterKeyNext
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        objectName: "userNameField"
        text: group.view.userName

        onAccepted: passwordField.forceActiveFocus()
        onTextChanged: group.view.userName = text
    }

    Label {
        Layout.topMargin: Theme.space16
        styleName: "loginLabel"
        text: qsTrId("PASSWORD").toUpperCase()
    }

    TextInputWithButton {
        id: passwordField

        EnterKey.type: Qt.EnterKeyGo
        Layout.fillWidth: true
        buttonLabel: qsTrId("FORGOT").toUpperCase()
        buttonName: "forgotButton"
        echoMode: TextInput.Password
        objectName: "passwordField"
        text: group.view.password

        onAccepted: group.view.loginClickHandler()
        onButtonClick: group.view.switchState()
        // Unlike `activeFocus`, this does not come and go with the window.
        onFocusChanged: focus && group.view.passwordFocusInHandler()
        onTextChanged: group.view.password = text
    }

    Item {
        Layout.fillHeight: true
        Layout.fillWidth: true

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            height: 32
            key: "ERROR_TEXTURE"
            visible: errorLabel.text !== ""
            width: parent.width

            Label {
                id: errorLabel

                anchors.fill: parent
                anchors.leftMargin: Theme.space8
                anchors.rightMargin: Theme.space8
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                minimumPixelSize: 9
                objectName: "errorLabel"
                styleName: "errorLabel loginErrorLabel"
                text: group.view.errorLine
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Button {
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        enabled: group.view.canSignIn
        objectName: "loginButton"
        styleName: "fontSize22"
        text: qsTrId("LOGIN").toUpperCase()

        onClicked: group.view.loginClickHandler()
    }

    Button {
        Layout.fillWidth: true
        Layout.topMargin: Theme.space16
        enabled: group.view.canSignIn
        iconColor: Theme.accent
        objectName: "demoButton"
        styleName: "transparentButton demoButton"
        text: qsTrId("SEEHOWITWORKS").toUpperCase()

        onClicked: group.view.demoClickHandler()
    }
}
