import QtQuick
import Pavlet.Account
import Pavlet.Ui

Item {
    id: skin

    required property NewIDView view

    ScreenHeader {
        id: header

        text: qsTrId("NewIDHeading")
    }

    WizardStepsComponent {
        id: bar

        anchors.left: header.left
        anchors.right: header.right
        anchors.top: header.bottom
        anchors.topMargin: Theme.space24
        height: 76
        key: skin.view.wizardBackground
        steps: skin.view.steps

        onItemClick: index => skin.view.goToStep(index)
    }

    PaginationViewsContainerSkin {
        anchors.bottom: parent.bottom
        anchors.top: bar.bottom
        container: skin.view.pager
        fullHeight: true
        width: parent.width
    }
}
