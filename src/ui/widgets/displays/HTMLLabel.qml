import QtQuick
import Pavlet.Ui

/// Read-only rich text from any source. It loads nothing and opens nothing: a tap on a link only reports its text.
Label {
    id: label

    property string html
    /// 0 for no limit.
    property int maxDisplayLines: 0

    signal link(string text)

    maximumLineCount: maxDisplayLines > 0 ? maxDisplayLines : undefined
    text: HtmlDisplay.markup(html, maxDisplayLines, maxDisplayLines > 0 ? width : 0, font.pixelSize)
    textFormat: Text.StyledText
    wrapMode: Text.Wrap

    onLinkActivated: target => label.link(HtmlDisplay.linkText(html, target))
}
