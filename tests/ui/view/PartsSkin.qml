import QtQuick

/// A skin that is made in steps its view hears of: each of its parts, once complete, renames the view. Its label reads
/// the view, as a page's skin does, so that one left behind once its view has gone writes a warning.
Rectangle {
    id: skin

    required property QtObject view

    color: "white"

    Item {
        Component.onCompleted: skin.view.objectName = "first part"
    }

    Item {
        Component.onCompleted: skin.view.objectName = "second part"
    }

    Text {
        text: skin.view.objectName
    }
}
