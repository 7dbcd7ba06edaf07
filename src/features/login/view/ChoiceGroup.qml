import QtQuick
import QtQuick.Layouts
import Pavlet.Login
import Pavlet.Ui

/// The choice between the administration panel and the training, for a user who may open both.
ColumnLayout {
    id: group

    required property LoginView view

    enabled: view.canChoose
    spacing: Theme.space16

    Label {
        Layout.fillHeight: true
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        styleName: "webOrTraining"
        text: qsTrId("ChoosePavletOrTrainingHeading").toUpperCase()
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    Destination {
        objectName: "viewDataButton"
        styleName: "viewDataButton"
        text: qsTrId("ViewMyData")

        onClicked: group.view.viewDataHandler()
    }

    Destination {
        objectName: "goToTrainingsButton"
        styleName: "goToTrainingsButton prominent"
        text: qsTrId("GoToTrainings")

        onClicked: group.view.goToTrainingsHandler()
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.space8
        iconName: "logout"
        objectName: "logoutButton"
        styleName: "transparentButton"
        text: qsTrId("Logout").toUpperCase()

        onClicked: group.view.logoutHandler()
    }

    component Destination: Button {
        id: button

        Layout.fillWidth: true
        Layout.preferredHeight: 88
        leftPadding: Theme.space24
        rightPadding: 2 * Theme.space24

        Icon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.space16
            anchors.verticalCenter: parent.verticalCenter
            color: button.textColor
            name: "chevron_right"
        }
    }
}
