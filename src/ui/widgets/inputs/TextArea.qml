import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// The input for several lines of plain text. It scrolls when they do not fit.
InputRule {
    property alias text: area.text
    property alias placeholderText: area.placeholderText
    /// For a frame around the area, which shows when it is in use.
    readonly property bool isActive: area.activeFocus

    function takeFocus() {
        area.forceActiveFocus();
    }

    implicitHeight: 120
    implicitWidth: 300
    opacity: enabled ? 1 : Theme.disabledOpacity

    onActiveFocusChanged: if (activeFocus) area.forceActiveFocus()

    Flickable {
        anchors.bottomMargin: 2
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.TextArea.flickable: T.TextArea {
            id: area

            bottomPadding: Theme.space8
            color: Theme.strongText
            font.family: Theme.fontFamily
            font.hintingPreference: Font.PreferNoHinting
            font.pixelSize: Theme.bodySize
            selectByMouse: true
            selectedTextColor: Theme.textOnAccent
            selectionColor: Theme.accent
            textFormat: TextEdit.PlainText
            topPadding: Theme.space8
            wrapMode: TextEdit.Wrap

            Label {
                styleName: "quiet"
                text: area.placeholderText
                visible: area.length === 0 && area.preeditText === ""
                width: parent.width
                wrapMode: Text.Wrap
                y: area.topPadding
            }
        }
    }
}
