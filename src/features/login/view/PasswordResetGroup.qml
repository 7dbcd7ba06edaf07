import QtQuick
import QtQuick.Layouts
import Pavlet.Login
import Pavlet.Ui

/// The form for a forgotten password.
ColumnLayout {
    id: group

    required property PasswordResetForm form

    signal back

    spacing: 0

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        styleName: "forgotPassHeader"
        text: qsTrId("ForgotPassword")
    }

    Label {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.topMargin: Theme.space8
        horizontalAlignment: Text.AlignHCenter
        objectName: "resetDescription"
        styleName: "descriptionLabel"
        text: qsTrId(group.form.asksForEmail ? "PwdChangeEnterMail" : "ForgotPasswordPopUpText")
        wrapMode: Text.Wrap
    }

    Label {
        styleName: "loginLabel"
        text: qsTrId(group.form.asksForEmail ? "EMail" : "USERNAME")
    }

    TextField {
        EnterKey.type: Qt.EnterKeyDone
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        objectName: "resetUserNameField"
        text: group.form.userName
        visible: !group.form.asksForEmail

        onAccepted: group.form.onResetClick()
        onTextChanged: group.form.userName = text
    }

    TextField {
        EnterKey.type: Qt.EnterKeyDone
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhEmailCharactersOnly
        objectName: "resetEmailField"
        text: group.form.email
        visible: group.form.asksForEmail

        onAccepted: group.form.onResetClick()
        onTextChanged: group.form.email = text
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 180
        Layout.topMargin: Theme.space24
        enabled: !group.form.waiting
        objectName: "resetButton"
        text: qsTrId("ResetCredentials")

        onClicked: group.form.onResetClick()
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 180
        Layout.topMargin: Theme.space8
        objectName: "backButton"
        styleName: "transparentButton"
        text: qsTrId("Back")

        onClicked: group.back()
    }
}
