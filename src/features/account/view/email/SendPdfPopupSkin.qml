pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pavlet.Account
import Pavlet.Ui

ItemDetailsSkin {
    id: skin

    required property SendPdfPopup popup

    implicitWidth: 600
    title: qsTrId("SendPdfTitle")

    buttonContent: [
        Item {
            Layout.fillWidth: true
        },
        Button {
            objectName: "cancelButton"
            Layout.minimumWidth: 120
            styleName: "cancelButton"
            text: qsTrId("Cancel")

            onClicked: skin.popup.cancel()
        },
        Button {
            objectName: "sendButton"
            Layout.minimumWidth: 120
            enabled: skin.popup.canSend
            text: qsTrId("SendPdfSend")

            onClicked: skin.popup.send()
        }
    ]

    Label {
        Layout.fillWidth: true
        text: qsTrId("SendPdfHint")
        wrapMode: Text.Wrap
    }

    InputRule {
        Layout.fillWidth: true
        Layout.preferredHeight: 48

        Scroller {
            id: scroller

            /// The input keeps at least this much room beside the chips.
            readonly property real inputRoom: 200
            /// Where a row too long for the field rests: at the first chip that leaves the input its room, so that no
            /// chip shows with its left end cut off. The input takes what is left.
            readonly property real restX: {
                const excess = emailsGroup.width + inputRoom - width;
                if (excess <= 0)
                    return 0;
                for (let i = 0; i < chips.count; ++i) {
                    const chip = chips.itemAt(i);
                    if (chip && chip.x >= excess)
                        return chip.x;
                }
                return emailsGroup.width;
            }

            objectName: "recipientRow"
            anchors.fill: parent
            contentHeight: height
            contentWidth: holder.width
            flickableDirection: Flickable.HorizontalFlick
            ground: Theme.dialog
            // The chips that have scrolled out to the left are still there: the edge says so, as a scroller's does.
            styleName: "shadowHorizontalContent"

            onContentWidthChanged: contentX = Math.max(0, contentWidth - width)

            Row {
                id: holder

                height: scroller.height

                Row {
                    id: emailsGroup

                    anchors.verticalCenter: parent.verticalCenter
                    rightPadding: chips.count > 0 ? spacing : 0
                    spacing: Theme.space8

                    Repeater {
                        id: chips

                        model: skin.popup.emails

                        EmailListItemRenderer {
                            required property int index
                            required property string modelData

                            objectName: "emailChip"
                            text: modelData

                            onRemoveEmailItem: skin.popup.removeEmailItem(index)
                        }
                    }
                }

                TextField {
                    id: input

                    objectName: "recipientInput"
                    anchors.verticalCenter: parent.verticalCenter
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    placeholderText: qsTrId("SendPdfPrompt")
                    ruleVisible: false
                    text: skin.popup.inputText
                    width: scroller.width - emailsGroup.width + scroller.restX

                    onAccepted: skin.popup.enter()
                    onTextEdited: skin.popup.edit(text)
                }
            }
        }

        TextInput {
            id: fakeInput

            objectName: "fakeInput"
            inputMethodHints: input.inputMethodHints
            opacity: 0
            text: skin.popup.storedValueOfText
            width: 0

            onTextEdited: skin.popup.edit(text)
        }
    }
}
