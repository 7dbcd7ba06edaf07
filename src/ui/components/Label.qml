import QtQuick
import Pavlet.Ui

/// The one label. Its text is always plain, since much of it comes from a server.
/// Change the weight with `font.weight`: the style's weight would win over `font.bold`.
Text {
    /// A role ("heading", "title", "strong", "caption", ...) or a named style; see TextStyle.cpp.
    property string styleName
    readonly property TextStyle look: StyleSheet.text(styleName)

    color: look.color
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.hintingPreference: Font.PreferNoHinting
    font.pixelSize: look.size
    font.weight: look.weight
    linkColor: Theme.accent
    textFormat: Text.PlainText
}
