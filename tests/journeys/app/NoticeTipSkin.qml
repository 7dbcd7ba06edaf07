import QtQuick
import Pavlet.Ui

TipFrame {
    required property BaseNotificationTip tip

    objectName: "noticeTip"
}
