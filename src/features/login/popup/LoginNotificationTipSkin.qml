import QtQuick
import Pavlet.Login
import Pavlet.Ui

TipFrame {
    id: skin

    required property LoginNotificationTip tip

    objectName: "loginNotificationTip"

    Label {
        objectName: "tipHeader"
        styleName: "strong inverse"
        text: skin.tip.header
        visible: text !== ""
        width: skin.contentWidth
        wrapMode: Text.Wrap
    }

    Label {
        objectName: "tipLabel"
        styleName: "inverse"
        text: skin.tip.message
        width: skin.contentWidth
        wrapMode: Text.Wrap
    }
}
