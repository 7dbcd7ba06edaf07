pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui
import Pavlet.Details

ExtendedPageFrame {
    id: skin

    required property TrainingExtendedFifthView view
    readonly property int rightColumn: 437
    /// From a rule to the heading of the section under it.
    readonly property int ruleToHeading: 55

    objectName: "trainingSettingsPage"
    // A section or a row that is not shown takes no room, so the content ends below the last control shown.
    contentHeight: second.y + second.height + endMargin
    endMargin: 50
    page: view
    title: qsTrId("trainingSettings").toUpperCase()

    // The first group: the trainee and the training's state
    Heading {
        text: qsTrId("genderHeading")
        y: 25
    }

    ButtonBar {
        objectName: "genderButtonBar"
        evenly: true
        height: 42
        labels: skin.view.genders
        selectedIndex: skin.view.genderIndex
        styleName: "genderButtonBar"
        width: 225
        y: 70

        onActivated: index => skin.view.chooseGender(index)
    }

    SaveButton {
        id: saveGender

        objectName: "saveGender"
        key: "gender"
        x: 300

        onClicked: skin.view.saveGender()
    }

    Heading {
        text: qsTrId("Birthdate")
        x: skin.rightColumn
        y: 25
    }

    MobileDateChooserSkin {
        objectName: "birthdayDateChooser"
        chooser: skin.view.birthdayDateChooser
        width: 290
        x: skin.rightColumn
        y: 70
    }

    SaveButton {
        id: saveBirthday

        objectName: "saveBirthday"
        key: "birthday"
        x: 829 - width

        onClicked: skin.view.saveBirthday()
    }

    Heading {
        text: qsTrId("timeZone")
        y: 160
    }

    // The choosers of the second row end with the Save buttons above them.
    MobileComboBoxSkin {
        objectName: "timeZoneCombobox"
        combo: skin.view.timeZoneCombobox
        width: saveGender.x + saveGender.width
        y: 196
    }

    Heading {
        elide: Text.ElideRight
        maximumLineCount: 1
        text: qsTrId("changeTrainingStatus")
        width: 381
        x: skin.rightColumn
        y: 160
    }

    MobileComboBoxSkin {
        objectName: "trainingStatusComboBox"
        combo: skin.view.trainingStatusComboBox
        enabled: skin.view.statusEnabled
        showIcon: false
        width: saveBirthday.x + saveBirthday.width - x
        x: skin.rightColumn
        y: 196
    }

    Rule {
        y: 320
    }

    Heading {
        text: qsTrId("changePassword")
        y: 375
    }

    Label {
        styleName: "caption quiet"
        text: qsTrId("UserSettingsPassword")
        y: 430
    }

    PasswordTextInput {
        objectName: "passwordTextInput"
        passwordStrength: skin.view.passwordStrength
        text: skin.view.password
        width: 260
        y: 460

        onActiveFocusChanged: if (activeFocus)
            skin.view.closeDropDowns()
        onTextEdited: skin.view.editPassword(text)
    }

    Label {
        styleName: "caption quiet"
        text: qsTrId("ConfirmPassword")
        x: 300
        y: 430
    }

    TextField {
        id: confirmation

        objectName: "passwordConfirmTextInput"
        echoMode: TextInput.Password
        text: skin.view.confirmation
        width: 260
        x: 300
        y: 460

        onActiveFocusChanged: if (activeFocus)
            skin.view.closeDropDowns()
        onReleased: InputRules.clearPlaceholder(confirmation)
        onTextEdited: skin.view.editConfirmation(text)
    }

    SaveButton {
        objectName: "savePassButton"
        enabled: skin.view.savePassEnabled
        key: "password"
        x: 829 - width
        y: 466

        onClicked: skin.view.savePassword()
    }

    Rule {
        id: firstGroupEnd

        y: 592
    }

    // The second group: what the training asks of the trainee. Its headings stand as far below the rules as the
    // first group's do.
    Item {
        id: second

        height: skin.view.timesVisible ? approximatedTime.y + approximatedTime.height : weights.y + weights.height
        width: parent.width
        y: firstGroupEnd.y + skin.ruleToHeading - days.y

        Heading {
            id: days

            text: qsTrId("addTrainingDay")
            y: 25
        }

        NumericStepperSkin {
            objectName: "daysStepper"
            height: 45
            stepper: skin.view.daysStepper
            width: 100
            y: 70
        }

        SaveButton {
            objectName: "saveTrainingDay"
            enabled: skin.view.daysSaveEnabled
            key: "days"
            x: 300
            y: 75

            onClicked: skin.view.saveDays()
        }

        CheckBox {
            objectName: "zrtCheckbox"
            checkable: false
            checked: skin.view.zrtChecked
            text: qsTrId("TrainingPlanColumnHeading_128")
            visible: skin.view.zrtVisible
            width: 381
            x: skin.rightColumn
            y: 25

            onClicked: skin.view.setZrtAddUp(!checked)
        }

        CheckBox {
            objectName: "breaksCheckbox"
            checkable: false
            checked: skin.view.breaksChecked
            text: qsTrId("enforcedBreaks")
            visible: skin.view.breaksVisible
            width: 381
            x: skin.rightColumn
            y: 75

            onClicked: skin.view.setForcedBreak(!checked)
        }

        Heading {
            text: qsTrId("ExtendedTraining")
            y: 160
        }

        Button {
            id: extend

            objectName: "extendedTrainingButton"
            enabled: skin.view.extensionEnabled
            height: 34
            styleName: "outlined"
            text: qsTrId("EnableExtensionTraining")
            y: 204

            onClicked: skin.view.extend()
        }

        Button {
            id: extendPlus

            objectName: "extendedTrainingPlusButton"
            height: 34
            styleName: "outlined"
            text: qsTrId("EnableExtensionTrainingPlus")
            visible: skin.view.extensionPlusVisible
            y: 254

            onClicked: skin.view.extendPlus()
        }

        // Below the last extension button shown, as the rule under the first group's second row is.
        Rule {
            id: extensionEnd

            y: (skin.view.extensionPlusVisible ? extendPlus.y + extendPlus.height : extend.y + extend.height) + 32
        }

        Heading {
            text: qsTrId("trainingWeight")
            y: extensionEnd.y + skin.ruleToHeading
        }

        Row {
            id: weights

            objectName: "trainingWeightComponent"
            spacing: (740 - 13 * 56) / 12
            y: extensionEnd.y + 100

            Repeater {
                model: skin.view.weightLabels

                TrainingWeightRenderer {
                    required property int index
                    required property string modelData

                    objectName: "weight." + index
                    selected: index === skin.view.selectedWeightIndex
                    text: modelData

                    onClicked: skin.view.chooseWeight(index)
                }
            }
        }

        SaveButton {
            objectName: "saveTrainingWeight"
            key: "weight"
            x: 829 - width
            y: extensionEnd.y + 107

            onClicked: skin.view.saveWeight()
        }

        Label {
            objectName: "averageTimeLabel"
            text: skin.view.averageTimeText
            visible: skin.view.timesVisible
            width: parent.width
            y: extensionEnd.y + 180
        }

        Label {
            id: approximatedTime

            objectName: "approximatedTimeLabel"
            styleName: "strong"
            text: skin.view.approximatedTimeText
            visible: skin.view.timesVisible
            width: parent.width
            y: extensionEnd.y + 209
        }
    }

    component Heading: Label {
        styleName: "titleLabel"
    }

    component Rule: Rectangle {
        color: Theme.rule
        height: 2
        width: 829
    }

    component SaveButton: Button {
        required property string key

        height: 34
        styleName: "smallButton"
        text: skin.view.saveLabels[key] ?? ""
        width: skin.view.saveButtonWidth
        y: 74
    }
}
