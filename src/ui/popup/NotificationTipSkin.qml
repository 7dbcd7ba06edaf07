import QtQuick
import Pavlet.Ui

TipFrame {
    id: skin

    required property NotificationTip tip

    objectName: "notificationTip"

    Label {
        color: Theme.textOnAccent
        objectName: "tipLabel"
        text: skin.tip.message
        width: skin.contentWidth
        wrapMode: Text.Wrap
    }
}
