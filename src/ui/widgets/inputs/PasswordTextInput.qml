import QtQuick
import Pavlet.Ui

/// A masked input with a dot that shows the password's strength. A tap clears the stand-in for a stored password.
TextField {
    id: field

    property alias passwordStrength: indicator.level

    echoMode: TextInput.Password

    trailing: DotIndicator {
        id: indicator

        objectName: "strengthDot"
    }

    onReleased: InputRules.clearPlaceholder(field)
}
