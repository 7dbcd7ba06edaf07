import QtQuick
import Pavlet.Ui

/// Every basic component in its states, to be looked at.
Flow {
    anchors.fill: parent
    anchors.margins: Theme.pageMargin
    spacing: Theme.space24

    component Line: Flow {
        spacing: Theme.space16
        width: 960
    }

    Line {
        Repeater {
            model: ["heading", "title", "body", "strong", "caption", "caption quiet", "axis", "accent", "errorLabel"]

            Label {
                required property string modelData

                height: 32
                styleName: modelData
                text: modelData
                verticalAlignment: Text.AlignBottom
            }
        }
    }

    Repeater {
        model: ["up", "down", "selected", "disabled"]

        Line {
            id: line

            required property string modelData

            Repeater {
                model: ["", "outlined", "text", "quiet", "icon", "smallButton", "smallButton outlined", "undoButton",
                    "dropDownButton", "transparentButton demoButton"]

                Button {
                    required property string modelData

                    checked: line.modelData === "selected"
                    down: line.modelData === "down"
                    enabled: line.modelData !== "disabled"
                    iconName: modelData === "icon" ? "close" : look.iconName
                    styleName: modelData
                    text: modelData === "icon" ? "" : "Save"
                }
            }
        }
    }

    Line {
        ButtonBar {
            height: 42
            labels: ["Week", "Month", "Quarter", "Year"]
            selectedIndex: 1
            width: 380
        }
        ButtonBar {
            height: 42
            labels: ["Female", "Male"]
            selectedIndex: 0
            styleName: "genderButtonBar"
            width: 225
        }
        ButtonBar {
            height: 43
            labels: ["All accounts", "North", "Anna Lind"]
            selectedIndex: 2
            styleName: "crumbsBar"
        }
    }

    Rectangle {
        color: Theme.accent
        height: 340
        width: 101

        Column {
            anchors.centerIn: parent
            spacing: Theme.space8

            Repeater {
                model: ["Help", "Home", "Contact"]

                Button {
                    required property string modelData

                    checked: modelData === "Home"
                    styleName: modelData.toLowerCase() + "Button"
                    text: modelData
                    width: 85
                }
            }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                key: "LOGO_SMALL"
                tint: Theme.textOnAccent
            }
        }
    }

    Column {
        spacing: Theme.space24

        Button {
            styleName: "goToTrainingsButton"
            text: "Go to today's training session"
            width: 300
        }
        Button {
            styleName: "fontSize22"
            text: "LOG IN"
            width: 300
        }
        ProgressBar {
            value: 62
            width: 300
        }
        PageDots {
            count: 5
            selectedIndex: 1
        }
        ActivityIndicator {
        }
    }

    Scroller {
        contentY: 60
        height: 340
        styleName: "shadowContent"
        width: 240

        Column {
            Repeater {
                model: 20

                Label {
                    required property int index

                    padding: Theme.space8
                    text: "Training day " + (index + 1)
                }
            }
        }
    }

    Picture {
        key: "LOGO_BIG"
    }
}
