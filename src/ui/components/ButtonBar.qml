pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pavlet.Ui

/// A row of buttons of which one is selected. The owner binds `selectedIndex` and decides what `activated` changes.
/// Button i is named after the bar: "periodBar.0".
Item {
    id: bar

    property var labels: []
    property int selectedIndex: -1
    /// For a bar that is given its width: shares it evenly, whatever the labels.
    property bool evenly: false
    /// "" for segments in one frame, "crumbsBar" for a trail, or another row of BarStyle.cpp.
    property string styleName
    readonly property BarStyle look: StyleSheet.bar(styleName)

    /// The user tapped a button other than the selected one.
    signal activated(int index)
    /// The user tapped a button, the selected one too.
    signal tapped(int index)

    /// The button of that index, or null.
    function buttonAt(index: int): Item {
        return buttons.itemAt(index);
    }

    implicitHeight: row.implicitHeight
    implicitWidth: row.implicitWidth

    RowLayout {
        id: row

        height: bar.height
        // Neighbouring segments share the line between them.
        spacing: bar.look.joined ? -1 : 0
        width: bar.look.stretches ? bar.width : Math.min(bar.width, implicitWidth)

        Repeater {
            id: buttons

            model: bar.labels

            Button {
                required property int index
                required property string modelData

                objectName: bar.objectName + "." + index
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: bar.evenly ? 1 : -1
                checked: index === bar.selectedIndex
                joinedLeft: bar.look.joined && index > 0
                joinedRight: bar.look.joined && index < bar.labels.length - 1
                styleName: bar.look.buttonStyleName(index, bar.labels.length)
                text: modelData
                z: checked || down ? 1 : 0

                onClicked: {
                    const wasSelected = checked;
                    bar.tapped(index);
                    if (!wasSelected)
                        bar.activated(index);
                }
            }
        }
    }
}
