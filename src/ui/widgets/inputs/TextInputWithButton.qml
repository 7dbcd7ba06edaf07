import QtQuick
import Pavlet.Ui

/// An input with a button inside its right end.
TextField {
    id: field

    property alias buttonLabel: button.text
    property alias buttonIcon: button.iconName
    property alias buttonName: button.objectName

    signal buttonClick

    trailing: Button {
        id: button

        objectName: "textInputButton"
        font.letterSpacing: 0 // Not that of a masked field.
        styleName: text === "" ? "icon text" : "textInputButton"

        onClicked: field.buttonClick()
    }
}
