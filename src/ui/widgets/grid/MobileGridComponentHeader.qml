pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// The grid's column titles. The sorted column's is in the accent.
Row {
    id: header

    required property MobileGridComponent grid
    required property var columns
    /// A help text that explains the grid leaves its titles in sight.
    readonly property bool helpHeading: true

    height: 60

    Repeater {
        model: header.columns

        T.AbstractButton {
            id: button

            required property int index
            required property var modelData

            objectName: "gridHeader" + index
            checked: header.grid?.markedColumn === index
            enabled: modelData.sortable && (header.grid?.hasRows ?? false)
            height: header.height
            // Each title keeps half a gap from its column's ends, so that the titles of two columns never read as one.
            leftPadding: index === 0 ? Theme.space8 : Theme.space4
            rightPadding: Theme.space4
            text: modelData.text
            width: modelData.width

            contentItem: Label {
                color: button.down || button.checked ? Theme.accent : Theme.text
                elide: Text.ElideRight
                horizontalAlignment: button.index === 0 && !button.modelData.showsPictures ? Text.AlignLeft : Text.AlignHCenter
                maximumLineCount: 3
                styleName: "strong caption"
                // Titles wrap onto more lines at the caption's size; a word wider than its column is abbreviated.
                text: header.grid?.fittedTitle(button.text, font, button.availableWidth) ?? button.text
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }

            onClicked: header.grid.tapHeader(index)
        }
    }
}
