import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// The one push and toggle button. Without a style name it is the prominent one.
T.Button {
    id: control

    /// "outlined", "text", "quiet", "inverse", "icon", a named style, or several; see ButtonStyle.cpp.
    property string styleName
    property string iconName: look.iconName
    property int iconSize: look.iconSize
    property int iconPlacement: look.iconPlacement
    readonly property ButtonStyle look: StyleSheet.button(styleName)
    readonly property buttonColors colors: !enabled ? look.up : down ? look.down : checked ? look.selected : look.up
    property color textColor: colors.text
    property color iconColor: textColor
    /// For the buttons of a bar, which are square where they meet.
    property bool joinedLeft: false
    property bool joinedRight: false

    /// A framed label gets more air than the skin's least, unless the button is given less width.
    readonly property int air: text !== "" && look.up.border.a > 0 ? Theme.space16 : 0
    readonly property real naturalWidth: Math.max(look.defaultWidth,
                                                  Math.ceil(implicitContentWidth) + leftPadding + rightPadding + air)
    /// One line of text always fits the skin's height; only a large icon or more lines need more.
    readonly property bool grows: look.wraps || iconPlacement === ButtonStyle.Top || text === ""

    bottomPadding: look.paddingBottom
    focusPolicy: Qt.NoFocus
    font.family: Theme.fontFamily
    font.hintingPreference: Font.PreferNoHinting
    font.pixelSize: look.fontSize
    font.weight: Font.DemiBold
    implicitHeight: Math.max(look.defaultHeight, grows ? implicitContentHeight + topPadding + bottomPadding : 0)
    implicitWidth: look.maxWidth > 0 ? Math.min(naturalWidth, look.maxWidth) : naturalWidth
    leftPadding: look.paddingLeft
    rightPadding: look.paddingRight
    spacing: look.gap
    topPadding: look.paddingTop

    // The clip that takes off a joined end's corners reaches past the top and the bottom: a screen scaled by a
    // fraction rounds a clip to whole pixels, and one on the outline's own row would take that row away.
    bottomInset: -Theme.space4
    topInset: -Theme.space4

    background: Item {
        clip: control.joinedLeft || control.joinedRight
        opacity: control.enabled ? 1 : Theme.disabledOpacity

        Frame {
            anchors.bottomMargin: -control.bottomInset
            anchors.fill: parent
            anchors.leftMargin: control.joinedLeft ? -radius : 0
            anchors.rightMargin: control.joinedRight ? -radius : 0
            anchors.topMargin: -control.topInset
            border.color: control.colors.border
            border.width: control.colors.border.a > 0 ? 1 : 0
            color: control.colors.fill
            radius: Theme.controlRadius
        }

        Frame {
            color: control.colors.border
            height: parent.height + control.topInset + control.bottomInset
            visible: control.joinedLeft
            width: 1
            y: -control.topInset
        }
    }
    containmentMask: TouchTarget {
        control: control
    }
    contentItem: ButtonContent {
        centred: !control.look.wraps && !control.look.crumb
        color: control.look.crumb && control.checked ? Theme.strongText : control.textColor
        font: control.font
        gap: control.spacing
        iconColor: control.iconColor
        iconName: control.look.crumb && (control.checked || !control.enabled) ? "" : control.iconName
        iconPlacement: control.iconPlacement
        iconSize: control.iconSize
        // White text on a faded fill would vanish if it faded too.
        opacity: control.enabled || control.colors.fill === Theme.accent ? 1 : Theme.disabledOpacity
        text: control.text
        wraps: control.look.wraps
    }
}
