import QtQuick

// Stands in for the training module. It is no game: it shows what it was handed, but for password and token.
Item {
    id: module

    property var data: ({})
    property int launches: 0

    signal exit

    function launchWithCreds(userName, password, templateId) {
        ++launches;
    }

    objectName: "trainingModule"

    // `data` is taken by the launch record, so the children are named as such.
    children: LaunchCard {
        anchors.fill: parent
        record: module.data

        onDone: module.exit()
    }
}
