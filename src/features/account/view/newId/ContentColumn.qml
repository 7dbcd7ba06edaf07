import QtQuick
import QtQuick.Layouts
import Pavlet.Ui

/// The column in which a page of the wizard stands, as wide as the step bar above it.
ColumnLayout {
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: Theme.space24
    width: 829
    y: 48
}
