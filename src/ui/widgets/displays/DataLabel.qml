import QtQuick
import Pavlet.Ui

/// A description and its value, side by side.
Row {
    property alias description: descriptionLabel.text
    property alias value: valueLabel.text

    rightPadding: 5
    spacing: Theme.space8

    Label {
        id: descriptionLabel

        anchors.baseline: valueLabel.baseline
    }

    Label {
        id: valueLabel

        styleName: "strong"
    }
}
