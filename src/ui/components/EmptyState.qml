import QtQuick
import Pavlet.Ui

/// What stands where there is nothing to show, or where it could not be loaded: a quiet icon over a sentence.
Column {
    id: state

    /// A glyph of the icon font.
    property string icon: "info_outline"
    property alias text: sentence.text
    /// For a chart or a row rather than a whole page or list.
    property bool small: false

    spacing: small ? Theme.space4 : Theme.space8

    Icon {
        objectName: "emptyStateIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.quietText
        name: state.icon
        size: state.small ? 32 : 56
    }

    Label {
        id: sentence

        horizontalAlignment: Text.AlignHCenter
        styleName: state.small ? "quiet" : "title quiet"
        width: parent.width
        wrapMode: Text.Wrap
    }
}
