pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Account
import Pavlet.Ui

/// The wizard's three steps, on a strip that is filled up to the current one.
Picture {
    id: bar

    /// A `NewIDWizardStepVO` for each step.
    required property var steps

    signal itemClick(int index)

    Repeater {
        model: bar.steps.length

        WizardStepsItemRenderer {
            required property int index

            objectName: "crumb" + index
            height: bar.height
            step: bar.steps[index]
            width: bar.width / bar.steps.length
            x: index * width

            onClicked: bar.itemClick(index)
        }
    }
}
