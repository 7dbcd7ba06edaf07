pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui

/// The pages of a paged container, with its dots and its previous and next buttons below them.
Rectangle {
    id: skin

    required property PaginationViewsContainer container
    /// The space above and below the dots.
    property int verticalGap: 10
    /// The pages reach down behind the controls.
    property bool fullHeight: strip
    /// The help overlay's look: white controls on a dark band.
    property bool strip: false
    /// The opaque colour under the pages, if they have one, on which their snapshots are taken.
    property color pageBackdrop: "transparent"
    /// How far the two buttons stand out beyond the container's ends: a container narrower than its screen has them
    /// where those of a container as wide as the screen stand.
    property real buttonsOverhang: 0
    /// Where the previous button begins, clear of anything that lies over the left end of the controls.
    property real previousButtonX: 30
    /// Where the dark band begins; the dots keep to its middle. Whatever lies left of it stays in sight.
    property real stripX: 0

    color: "transparent"

    Binding {
        property: "scroller"
        restoreMode: Binding.RestoreNone
        target: skin.container
        value: scroller.motion
    }

    Scroller {
        id: scroller

        objectName: "pageScroller"
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: height
        contentWidth: width * (skin.container?.pageCount ?? 0)
        flickableDirection: Flickable.HorizontalFlick
        height: skin.fullHeight ? skin.height : dots.y - skin.verticalGap
        maximumFlickVelocity: 0 // The motion, not a throw, carries a swipe to its page.
        motion.paging: true
        styleName: "alwaysInvisibleScrollbarsList"
        width: skin.width

        Repeater {
            model: skin.container?.pages ?? null

            ViewHost {
                required property QtObject page
                required property int position
                required property real pageOpacity

                backdrop: skin.pageBackdrop
                height: scroller.height
                opacity: pageOpacity
                view: page
                visible: position >= 0 && pageOpacity > 0
                width: scroller.width
                x: position * width
            }
        }
    }

    Rectangle {
        objectName: "helpStrip"
        anchors.bottom: parent.bottom
        color: Theme.veilBand
        height: 65
        visible: skin.strip && dots.count > 1
        width: parent.width - x
        x: skin.stripX
        z: -1
    }

    PageDots {
        id: dots

        objectName: "paginationDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: skin.stripX / 2
        count: skin.container?.pageCount ?? 0
        inverse: skin.strip
        selectedIndex: skin.container?.selectedIndex ?? 0
        visible: skin.container?.dotsVisible ?? false
        y: skin.height - skin.verticalGap - height

        onActivated: index => skin.container.onDotClick(index)
    }

    Button {
        objectName: "previousButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: skin.verticalGap / 2
        enabled: skin.container?.buttonsEnabled ?? false
        styleName: "backPagginationButton" + (skin.strip ? " inverse" : "")
        text: qsTrId("previous").toUpperCase()
        visible: skin.container?.previousButtonVisible ?? false
        x: skin.previousButtonX - skin.buttonsOverhang

        onClicked: skin.container.onPreviousButtonClick()
    }

    Button {
        objectName: "nextButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: skin.verticalGap / 2
        enabled: skin.container?.buttonsEnabled ?? false
        styleName: "nextPagginationButton" + (skin.strip ? " inverse" : "")
        text: qsTrId("next").toUpperCase()
        visible: skin.container?.nextButtonVisible ?? false
        x: skin.width - 30 - width + skin.buttonsOverhang

        onClicked: skin.container.onNextButtonClick()
    }
}
