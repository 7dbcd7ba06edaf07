import QtQuick
import QtQuick.Layouts
import Pavlet.Ui
import Pavlet.Resources

BasePopupSkin {
    id: skin

    required property ModulePopup popup

    RowLayout {
        Layout.fillWidth: true

        Label {
            Layout.fillWidth: true
            objectName: "moduleTitle"
            styleName: "title"
            text: skin.popup.title
        }

        Button {
            objectName: "closeIconGroup"
            Layout.rightMargin: -Theme.space8
            iconName: "close"
            styleName: "icon"

            onClicked: skin.popup.onCloseIconClick()
        }
    }

    Frame {
        Layout.preferredHeight: 500
        Layout.preferredWidth: 720
        border.color: Theme.rule
        color: Theme.page
        radius: Theme.controlRadius

        Item {
            id: holder

            anchors.fill: parent
            anchors.margins: 2
            clip: true
            objectName: "moduleHolder"

            Component.onCompleted: skin.popup.setHolder(holder)
        }

        EmptyState {
            anchors.centerIn: parent
            objectName: "moduleUnavailable"
            icon: "extension_off"
            text: qsTrId("ModuleUnavailable")
            visible: !skin.popup.loading && !skin.popup.loaded
            width: parent.width - 2 * Theme.pageMargin
        }

        ActivityIndicator {
            anchors.centerIn: parent
            visible: skin.popup.loading
        }
    }
}
