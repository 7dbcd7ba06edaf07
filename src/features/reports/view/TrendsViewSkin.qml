pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Ui
import Pavlet.Reports

Rectangle {
    id: skin

    required property TrendsView view

    color: Theme.page

    Binding {
        property: "target"
        target: skin.view.viewSpinner
        value: skin
    }

    // Points the parent row's notch at the middle of the last crumb, once the crumbs have been laid out.
    Connections {
        function onNotchRequested() {
            const crumb = crumbsBar.buttonAt(crumbsBar.labels.length - 1);
            parentRow.notchX = crumb ? crumb.mapToItem(parentRow, crumb.width / 2, 0).x : -1;
        }

        target: skin.view
    }

    Item {
        id: trendsContent

        objectName: "trendsContent"
        height: parent.height
        width: 835
        x: Math.round((parent.width - width) / 2)

        Label {
            objectName: "header"
            horizontalAlignment: Text.AlignHCenter
            styleName: "heading"
            text: qsTrId("ReportsHeaderAccount").toUpperCase()
            width: parent.width
            y: Theme.space16
        }

        Rectangle {
            id: periodLabel

            objectName: "periodLabel"
            color: Theme.accent
            height: 43
            radius: Theme.controlRadius
            width: caption.implicitWidth + 28
            y: 72

            Label {
                id: caption

                anchors.centerIn: parent
                styleName: "strong inverse caption"
                text: qsTrId("showLatest").toUpperCase()
            }
        }

        ButtonBar {
            id: periodBar

            objectName: "periodBar"
            anchors.left: periodLabel.right
            anchors.leftMargin: Theme.space8
            anchors.right: parent.right
            evenly: true
            height: periodLabel.height
            labels: skin.view.periodLabels
            selectedIndex: skin.view.periodIndex
            styleName: "reportPeriodBar"
            y: periodLabel.y

            onTapped: index => {
                // The custom item, which the range chooser points at.
                calendarCallout.owner = buttonAt(3);
                skin.view.onFilterClick(index);
            }
        }

        ButtonBar {
            id: crumbsBar

            objectName: "crumbsBar"
            height: 43
            labels: skin.view.crumbs
            selectedIndex: labels.length - 1
            styleName: "crumbsBar"
            width: parent.width
            y: periodBar.y + periodBar.height + Theme.space16

            onActivated: index => skin.view.onCrumbsClick(index)
        }

        TrendParentItemRenderer {
            id: parentRow

            objectName: "parentInfoRow"
            cells: skin.view.parentCells
            columns: skin.view.parentColumns
            visible: skin.view.parentRowAdded
            width: parent.width
            y: crumbsBar.y + crumbsBar.height + Theme.space8 + notchHeight
        }

        PaginationViewsContainerSkin {
            objectName: "paginationContainer"
            // Only the pages keep to the content's width.
            buttonsOverhang: trendsContent.x
            container: skin.view.paginationContainer
            height: parent.height - y
            width: parent.width
            y: parentRow.y + parentRow.height + 10
        }
    }

    EmptyState {
        objectName: "noDataLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "insert_chart"
        text: qsTrId("NoDataAvailable")
        visible: skin.view.noData
        width: 829
        // Clear of the row of the level that has no data.
        y: Math.round((parent.height - height) / 2)
    }

    InputBlocker {
        objectName: "reportsBlocker"
        anchors.fill: parent
        enabled: skin.view.loading
        visible: enabled
    }

    AppCallout {
        id: calendarCallout

        bodySize: Qt.size(590, 350)
        horizontalPosition: Callout.End
        isOpen: skin.view.calendarOpen
        verticalPosition: Callout.After

        onClosed: if (skin.view.calendarOpen) skin.view.onCalendarPressOutside()

        Repeater {
            model: skin.view.customDateChooser ? 1 : 0

            ReportCustomDateChooserSkin {
                anchors.fill: parent
                chooser: skin.view.customDateChooser
            }
        }
    }
}
