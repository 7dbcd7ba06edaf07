import QtQuick
import Pavlet.Ui

/// A dot that fades to the colour of its level, 0 to 3. Each fade starts from the colour that the last one aimed at.
Rectangle {
    id: dot

    property int level: 0

    border.color: Theme.rule
    color: InputRules.colorOfLevel(0)
    implicitHeight: 20
    implicitWidth: 20
    radius: height / 2

    onLevelChanged: {
        fade.stop();
        fade.from = fade.to;
        fade.to = InputRules.colorOfLevel(level);
        fade.start();
    }

    ColorAnimation {
        id: fade

        duration: 1000
        property: "color"
        target: dot
        to: InputRules.colorOfLevel(0)
    }
}
