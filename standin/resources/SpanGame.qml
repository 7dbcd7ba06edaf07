import QtQuick

// A short game for the resource centre: remember a row of digits, then tap them in the same order.
Rectangle {
    id: game

    property int length: 3
    property var digits: []
    property int entered: 0
    property string phase: "ready"
    property int best: 0

    function start() {
        const row = [];
        for (let i = 0; i < length; ++i)
            row.push(Math.floor(Math.random() * 9) + 1);
        digits = row;
        entered = 0;
        phase = "showing";
        hideTimer.restart();
    }

    function press(digit) {
        if (phase !== "entering")
            return;
        if (digit !== digits[entered]) {
            phase = "missed";
            length = Math.max(3, length - 1);
            return;
        }
        entered += 1;
        if (entered === digits.length) {
            best = Math.max(best, length);
            length += 1;
            phase = "won";
        }
    }

    color: "#FFFFFF"
    implicitHeight: 460
    implicitWidth: 680

    Timer {
        id: hideTimer

        interval: 800 + game.length * 500
        onTriggered: game.phase = "entering"
    }

    Column {
        anchors.centerIn: parent
        spacing: 24
        width: parent.width - 64

        Text {
            color: "#3F4548"
            font.family: "Open Sans"
            font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter
            text: "Span game"
            width: parent.width
        }

        Text {
            color: "#6B7275"
            font.family: "Open Sans"
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            text: ({
                    "ready": "Remember the digits, then tap them in the same order.",
                    "showing": "Remember these " + game.length + " digits.",
                    "entering": "Now tap them in order: " + game.entered + " of " + game.digits.length + ".",
                    "won": "Well done! Try one digit more.",
                    "missed": "Not quite. Have another go."
                })[game.phase]
            width: parent.width
            wrapMode: Text.WordWrap
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 64
            spacing: 12

            Repeater {
                model: game.phase === "showing" ? game.digits : game.digits.slice(0, game.entered)

                Rectangle {
                    required property var modelData

                    color: "#E8F1EE"
                    height: 64
                    radius: 6
                    width: 56

                    Text {
                        anchors.centerIn: parent
                        color: "#2E7D6B"
                        font.family: "Open Sans"
                        font.pixelSize: 28
                        text: parent.modelData
                    }
                }
            }
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 9
            opacity: game.phase === "entering" ? 1 : 0.35
            spacing: 8

            Repeater {
                model: 9

                Rectangle {
                    required property int index

                    border.color: "#D5D8D7"
                    color: digitArea.pressed ? "#E8F1EE" : "#FFFFFF"
                    height: 48
                    radius: 3
                    width: 48

                    Text {
                        anchors.centerIn: parent
                        color: "#3F4548"
                        font.family: "Open Sans"
                        font.pixelSize: 18
                        text: parent.index + 1
                    }

                    MouseArea {
                        id: digitArea

                        anchors.fill: parent
                        onClicked: game.press(parent.index + 1)
                    }
                }
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            color: startArea.pressed ? "#25665A" : "#2E7D6B"
            height: 40
            objectName: "spanGameStart"
            radius: 3
            visible: game.phase !== "showing" && game.phase !== "entering"
            width: 160

            Text {
                anchors.centerIn: parent
                color: "#FFFFFF"
                font.family: "Open Sans"
                font.pixelSize: 15
                text: game.phase === "ready" ? "Start" : "Next round"
            }

            MouseArea {
                id: startArea

                anchors.fill: parent
                onClicked: game.start()
            }
        }

        Text {
            color: "#6B7275"
            font.family: "Open Sans"
            font.pixelSize: 13
            horizontalAlignment: Text.AlignHCenter
            text: game.best > 0 ? "Longest row so far: " + game.best : ""
            width: parent.width
        }
    }
}
