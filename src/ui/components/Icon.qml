import QtQuick
import Pavlet.Ui

/// A glyph of the icon font, by its name there ("home", "chevron_right").
Text {
    property string name
    property int size: 24

    color: Theme.text
    font.family: Theme.iconFamily
    font.hintingPreference: Font.PreferNoHinting
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    text: StyleSheet.glyph(name)
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
