import QtQuick
import QtQuick.Layouts
import Pavlet.Ui
import Pavlet.Charts

/// The heading of an enlarged chart, and the white card on which the chart lies.
BasePopupSkin {
    id: frame

    required property ChartPopup popup
    property alias chartContent: card.data

    implicitHeight: 560
    implicitWidth: 800

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.space16

        ExercisePicture {
            Layout.preferredHeight: Theme.touchTarget
            Layout.preferredWidth: Theme.touchTarget
            key: frame.popup.icon
        }

        Label {
            Layout.fillWidth: true
            objectName: "header"
            styleName: "graphPopupHeader"
            text: frame.popup.header
        }

        Button {
            Layout.preferredHeight: Theme.touchTarget
            Layout.preferredWidth: Theme.touchTarget
            Layout.rightMargin: -Theme.space8
            iconName: "close"
            objectName: "closeIconGroup"
            styleName: "icon"

            onClicked: frame.popup.cancel()
        }
    }

    Rectangle {
        id: card

        Layout.fillHeight: true
        Layout.fillWidth: true
        color: Theme.page
        radius: Theme.tileRadius
    }
}
