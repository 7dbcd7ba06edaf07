pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pavlet.Questionnaire
import Pavlet.Ui

/// A card above the bottom edge of the screen. It grows upward to hold each question, so Next never moves; the
/// treatment questionnaire keeps its largest height from the first question on.
ItemDetailsSkin {
    id: skin

    required property QuizesPopup popup
    property real questionHeight
    readonly property int chromeHeight: 196
    readonly property real roomForQuestions: popup.largestSize.height - chromeHeight

    border.color: Theme.rule
    implicitWidth: popup.largestSize.width

    buttonContent: Button {
        objectName: "navigationButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.max(160, implicitWidth)
        enabled: skin.popup.nextEnabled
        text: skin.popup.nextLabel

        onClicked: skin.popup.next()
    }
    Behavior on questionHeight {
        enabled: skin.popup.busy

        NumberAnimation {
            duration: Theme.duration
            easing.type: Easing.OutCubic
        }
    }

    RowLayout {
        Layout.topMargin: -Theme.space8

        HTMLLabel {
            objectName: "quizLabel"
            Layout.fillWidth: true
            html: skin.popup.progressHtml
            styleName: "questionnaireHeader"
        }

        Button {
            objectName: "closeIconGroup"
            Layout.rightMargin: -Theme.space8
            iconName: "close"
            styleName: "icon"

            onClicked: skin.popup.cancel()
        }
    }

    Rectangle {
        Layout.bottomMargin: Theme.space8
        Layout.fillWidth: true
        Layout.topMargin: -Theme.space8
        color: Theme.rule
        implicitHeight: Theme.space4
        radius: height / 2

        Rectangle {
            color: Theme.accent
            height: parent.height
            radius: parent.radius
            width: parent.width * skin.popup.progress
        }
    }

    Item {
        id: slideGroup

        objectName: "slideGroup"
        Layout.fillWidth: true
        Layout.leftMargin: -skin.padding
        Layout.preferredHeight: skin.popup.treatment ? skin.roomForQuestions : Math.min(skin.questionHeight,
                                                                                         skin.roomForQuestions)
        Layout.rightMargin: -skin.padding
        clip: true

        Repeater {
            model: skin.popup.views

            ViewHost {
                id: host

                required property BaseQuizesComponent entry
                readonly property bool current: entry === skin.popup.currentView

                height: slideGroup.height
                view: entry
                width: slideGroup.width
                x: (skin.popup.shift - (current ? 0 : 1)) * width

                Binding {
                    property: "questionHeight"
                    restoreMode: Binding.RestoreNone
                    target: skin
                    value: Math.max(160, Math.ceil(host.implicitHeight))
                    when: host.current
                }
            }
        }

        InputBlocker {
            anchors.fill: parent
            visible: skin.popup.busy
        }
    }
}
