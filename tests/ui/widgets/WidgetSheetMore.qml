// The rest of the widgets: waiting, strength, limits, a callout, a list, the console and the splash.
Rectangle {
    id: sheet

    required property NumericStepper stepper
    required property LoggerComponent logPanel

    anchors.fill: parent

    Column {
        spacing: 16
        width: 280
        x: 24
        y: 16

        Row {
            spacing: 24
            ActivityIndicator {}
            ActivityIndicator { color: Theme.quietText }
            Rectangle {
                color: Theme.accent; height: 56; width: 56
                ActivityIndicator { anchors.centerIn: parent; color: Theme.textOnAccent }
            }
        }
        Repeater {
            model: 4
            PasswordTextInput { required property int index; passwordStrength: index; text: "secret"; width: 280 }
        }
        NumericStepperSkin { stepper: sheet.stepper }
        Button { id: owner; objectName: "calloutOwner"; text: "Choose a month"; width: 280 }
    }

    AppCallout {
        objectName: "callout"
        bodySize: Qt.size(240, 200)
        horizontalPosition: Callout.After
        owner: owner
        verticalPosition: Callout.Middle

        SpinnerList {
            anchors.fill: parent
            bandIndex: 2
            firstIndex: 1
            labels: ["January", "February", "March", "April", "May", "June", "July"]
            lastIndex: 5
        }
    }

    LazyList {
        height: 240
        model: ["Day 21 of 25 done", "Day 20 of 25 done", "Day 19 of 25 done", "Day 18 of 25 done", "Day 17 of 25 done", "Day 16 of 25 done", "Day 15 of 25 done"]
        width: 300
        x: 680
        y: 16

        delegate: Rectangle {
            required property int index
            required property string modelData

            color: index % 2 ? Theme.tint : Theme.page
            height: 48
            width: 300

            Label { anchors.verticalCenter: parent.verticalCenter; text: parent.modelData; x: Theme.space16 }
        }
    }

    SplashScreenImage {
        height: 200
        scale: 0.5
        transformOrigin: Item.TopLeft
        width: 300
        x: 680
        y: 280
    }

    LoggerComponentSkin {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: 200
        view: sheet.logPanel
        width: 700
    }
}
