import QtQuick

/// A swatch of the colour that its view is named after.
Rectangle {
    required property QtObject view

    color: view.objectName
}
