pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pavlet.Ui
import Pavlet.Details

BasePopupSkin {
    id: skin

    required property ChooseTrainingPlanPopup popup

    implicitWidth: 440

    RowLayout {
        Layout.fillWidth: true

        Label {
            Layout.fillWidth: true
            styleName: "title"
            text: qsTrId("ChooseExtensionPlan")
            wrapMode: Text.Wrap
        }

        Button {
            objectName: "closeIconGroup"
            iconName: "close"
            styleName: "icon"

            onClicked: skin.popup.cancel()
        }
    }

    ColumnLayout {
        objectName: "buttonBar"
        Layout.fillWidth: true
        spacing: Theme.space8

        Repeater {
            model: skin.popup.planLabels

            Button {
                required property int index
                required property string modelData

                objectName: "planButton." + index
                Layout.fillWidth: true
                styleName: "outlined"
                text: modelData

                onClicked: skin.popup.choose(index)
            }
        }
    }
}
