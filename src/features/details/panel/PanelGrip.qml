import QtQuick
import Pavlet.Details

/// A part of the panel by which it can be dragged and tapped.
MouseArea {
    required property TrainingDetailsPanel panel
    /// The item in which the panel moves.
    required property Item stage

    onCanceled: panel.cancel()
    onPositionChanged: mouse => panel.moveTo(mapToItem(stage, mouse.x, 0).x)
    onPressed: mouse => panel.press(mapToItem(stage, mouse.x, 0).x)
    onReleased: panel.release()
}
