import QtQuick
import Pavlet.Ui

/// A `containmentMask` that makes a small control as easy to hit as a large one.
Item {
    required property Item control

    height: Math.max(control.height, Theme.touchTarget)
    width: Math.max(control.width, Theme.touchTarget)
    x: (control.width - width) / 2
    y: (control.height - height) / 2
}
