import QtQuick
import Pavlet.Ui
import Pavlet.Trainings

/// One of the five boxes of the filter bar.
CheckBox {
    required property TrainingsView view
    required property int box

    checkable: false
    checked: (view.tickedBoxes & box) !== 0
    enabled: !view.searchMode

    onClicked: view.toggleBox(box)
}
