import QtQuick
import Pavlet.Ui
import Pavlet.Resources

Item {
    id: skin

    required property WendrelView view

    PaginationViewsContainerSkin {
        anchors.fill: parent
        container: skin.view.pages
        enabled: skin.view.interactive
        fullHeight: true
        objectName: "wendrelPages"
    }

    EmptyState {
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "video_library"
        objectName: "emptyLabel"
        text: qsTrId("WendrelEmpty")
        visible: skin.view.empty
        width: 829
        y: Math.round((parent.height - height) / 3)
    }

    // Invisible, and still to be held down for a reset.
    Button {
        anchors.right: parent.right
        enabled: skin.view.interactive
        objectName: "devResetButton"
        opacity: 0.0000009
        text: skin.view.resetLabel

        onCanceled: skin.view.onResetRelease()
        onPressed: skin.view.onResetPress()
        onReleased: skin.view.onResetRelease()
    }
}
