pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Ui
import Pavlet.Details

Item {
    id: skin

    required property TrainingDetailsPanel view

    visible: view.isOnScreen

    Rectangle {
        id: sheet

        objectName: "extendedContainer"
        color: Theme.page
        height: parent.height
        width: skin.view.extendedWidth
        x: skin.view.x + skin.view.handleWidth

        InputBlocker {
            anchors.fill: parent
        }

        PanelGrip {
            objectName: "trainingSimpleView"
            height: parent.height
            opacity: skin.view.simpleViewAlpha
            panel: skin.view
            stage: skin
            visible: opacity > 0 || pressed
            width: skin.view.simpleWidth

            ViewHost {
                anchors.fill: parent
                backdrop: sheet.color
                view: skin.view.trainingSimpleView
            }
        }

        PaginationViewsContainerSkin {
            objectName: "trainingExtendedView"
            anchors.fill: parent
            container: skin.view.trainingExtendedView
            fullHeight: true
            opacity: skin.view.extendedViewAlpha
            pageBackdrop: sheet.color
            visible: opacity > 0
        }

        // Frames rather than rectangles: the software renderer widens a rectangle to whole units of its own, so a rule
        // of whole screen pixels would still take in one more.
        Frame {
            color: Theme.rule
            height: skin.view.borderGap.y
            width: skin.view.borderWidth
        }

        Frame {
            color: Theme.rule
            height: parent.height - y
            width: skin.view.borderWidth
            y: skin.view.borderGap.bottom
        }
    }

    PanelGrip {
        id: handle

        objectName: "swipeButton"
        anchors.right: sheet.left
        height: 64
        panel: skin.view
        stage: skin
        width: skin.view.handleWidth
        y: 120 // Clear of the rows of the list and of the buttons of the navigation panel.

        // A tab that grows out of the sheet, over its border.
        Item {
            clip: true
            height: parent.height
            width: parent.width - x + skin.view.borderWidth
            x: Theme.space8

            Rectangle {
                id: tabFace

                border.color: Theme.rule
                border.width: 2
                color: handle.pressed ? Theme.tint : Theme.page
                height: parent.height
                radius: Theme.tileRadius
                width: parent.width + radius
            }

            // Both glyphs are laid out once: swapping one glyph for the other in the frame where the panel crosses the
            // middle would lay out its text anew in the middle of a slide.
            Repeater {
                model: ["chevron_left", "chevron_right"]

                Icon {
                    required property int index
                    required property string modelData

                    anchors.centerIn: parent
                    color: Theme.accent
                    name: modelData
                    size: 28
                    visible: skin.view.isWide === (index === 1)
                }
            }

            // The help's veil begins at the navigation panel's edge; over the tab left of it, it is drawn here.
            Item {
                objectName: "handleVeil"
                clip: true
                height: parent.height
                visible: width > 0
                width: Math.max(0, skin.view.handleVeilWidth - parent.x)

                Rectangle {
                    color: Theme.veil
                    height: parent.height
                    radius: tabFace.radius
                    width: tabFace.width
                }
            }
        }
    }
}
