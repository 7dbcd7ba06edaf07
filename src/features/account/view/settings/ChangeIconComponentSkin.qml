import QtQuick
import Pavlet.Account
import Pavlet.Ui

Column {
    id: skin

    required property ChangeIconComponent picker

    height: 223
    spacing: Theme.space8
    width: 140

    UserIcon {
        objectName: "settingsUserIcon"
        height: width
        image: skin.picker.icon
        width: parent.width
    }

    Button {
        objectName: "changeIconButton"
        iconName: "photo_camera"
        styleName: "smallButton outlined"
        text: qsTrId("UserSettingsChangeIcon")
        width: parent.width

        onClicked: skin.picker.pick()
    }

    Button {
        objectName: "deleteIconButton"
        enabled: skin.picker.hasIcon
        height: 33
        iconName: "delete_outline"
        styleName: "smallButton quiet"
        text: qsTrId("UserSettingsDeleteIcon")
        width: parent.width

        onClicked: skin.picker.remove()
    }
}
