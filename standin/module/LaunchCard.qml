import QtQuick

Image {
    id: screen

    required property var record
    readonly property var rows: [
        ["Username", "userName"], ["Edition", "programType"], ["Program version", "programVersion"],
        ["Template", "templateId"], ["Language", "language"], ["Training server", "noltServerUrl"],
        ["Exercise servers", "wexoUrls"], ["Connection check", "onlineUrl"]
    ]

    signal done

    component Words: Text {
        color: "#3F4548"
        elide: Text.ElideRight
        font.family: "Open Sans"
        font.pixelSize: 15
        textFormat: Text.PlainText
    }

    fillMode: Image.PreserveAspectCrop
    source: record.backgroundClass ?? ""

    Rectangle {
        anchors.centerIn: parent
        height: content.height + 64
        radius: 6
        width: 600

        Column {
            id: content

            anchors.centerIn: parent
            spacing: 8
            width: parent.width - 64

            Words {
                font.pixelSize: 24
                text: "Today's training would begin here"
            }

            Words {
                bottomPadding: 16
                color: "#777777"
                text: "This substitute has no exercises. It shows what the app handed over."
            }

            Repeater {
                model: screen.rows

                Row {
                    Words {
                        color: "#777777"
                        text: modelData[0]
                        width: 160
                    }

                    Words {
                        objectName: "record." + modelData[1]
                        text: screen.record[modelData[1]] ?? ""
                        width: content.width - 160
                    }
                }
            }

            Item {
                height: 64
                width: parent.width

                Rectangle {
                    objectName: "exitModuleButton"
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    color: area.pressed ? "#23272A" : "#3F4548"
                    height: 44
                    radius: 3
                    width: 160

                    Words {
                        anchors.centerIn: parent
                        color: "white"
                        font.weight: Font.DemiBold
                        text: "Exit training"
                    }

                    MouseArea {
                        id: area

                        anchors.fill: parent

                        onClicked: screen.done()
                    }
                }
            }
        }
    }
}
