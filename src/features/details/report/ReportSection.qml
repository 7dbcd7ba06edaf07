pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pavlet.Ui

/// A part of the progress report on the questionnaire: its heading, interpretation, scale and the answers before and
/// after the training. What is given as children stands between the scale and the answers, and shows by itself
/// whether the section does or not.
ColumnLayout {
    id: part

    property alias heading: title.text
    /// A section of the page: "shown", "html", "scaleFrom", "scaleTo", "marks", "isChange", "columns" and "rows".
    property var section: ({})
    default property alias middle: middle.data
    /// That of the questions in the rows, so that the titles stand over the rows' scales.
    readonly property int titleWidth: 250
    /// The rows' scales: with a bar's width at their end, they reach the right edge of the 829 wide page.
    readonly property int scaleX: titleWidth + Theme.space8
    readonly property int scaleWidth: 563

    readonly property bool shown: section.shown ?? false

    Layout.fillWidth: true
    Layout.topMargin: shown ? 30 : 0
    spacing: 0
    // A layout whose items have all been hidden keeps the height that they took, so a section with nothing to show
    // leaves the page altogether.
    visible: shown || middle.implicitHeight > 0

    Rectangle {
        visible: part.shown
        Layout.bottomMargin: 30
        Layout.fillWidth: true
        color: Theme.rule
        implicitHeight: 1
    }

    Label {
        id: title

        Layout.fillWidth: true
        styleName: "titleLabel"
        visible: part.shown
    }

    HTMLLabel {
        objectName: "details"
        Layout.fillWidth: true
        Layout.topMargin: 10
        html: part.section.html ?? ""
        visible: part.shown
    }

    LineScale {
        objectName: "lineScale"
        Layout.fillWidth: true
        Layout.topMargin: 25
        isChange: part.section.isChange ?? false
        labels: [qsTrId("Low"), qsTrId("Average"), qsTrId("High")]
        max: part.section.scaleTo ?? 0
        min: part.section.scaleFrom ?? 0
        values: part.section.marks ?? []
        visible: part.shown
    }

    ColumnLayout {
        id: middle

        Layout.fillWidth: true
        spacing: 0
    }

    // Each value's title stands over its place on the answers' scales.
    Item {
        id: scaleTitles

        readonly property real span: Math.max(1, (part.section.scaleTo ?? 1) - (part.section.scaleFrom ?? 0))

        objectName: "scaleTitles"
        Layout.fillWidth: true
        Layout.topMargin: 20
        implicitHeight: childrenRect.height
        visible: part.shown && grid.count > 0

        Repeater {
            model: part.section.columns ?? []

            Label {
                required property var modelData

                objectName: "scaleTitle"
                horizontalAlignment: Text.AlignHCenter
                styleName: "caption"
                text: modelData.headerText
                width: 84
                wrapMode: Text.Wrap
                // Centred over the bars of the value, unless the text would pass the page's margin: it then ends there,
                // still over the bars at the end of the scale.
                x: Math.min(part.scaleX + (modelData.value - (part.section.scaleFrom ?? 0)) / scaleTitles.span
                            * part.scaleWidth + 4 - width / 2, scaleTitles.width - (width + contentWidth) / 2)
            }
        }
    }

    Column {
        id: grid

        readonly property int count: answers.count

        objectName: "answersGrid"
        Layout.fillWidth: true
        Layout.topMargin: Theme.space8
        visible: part.shown

        Repeater {
            id: answers

            model: part.section.rows ?? []

            ProgressReportListRenderer {
                scaleWidth: part.scaleWidth
                scaleX: part.scaleX
                titleWidth: part.titleWidth
            }
        }
    }
}
