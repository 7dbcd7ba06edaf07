// Every widget in its states, for a look.
Rectangle {
    id: sheet

    required property MobileComboBox combo
    required property MobileDateChooser chooser
    required property MapComponent map
    required property NumericStepper stepper
    required property MobileGridComponent grid

    anchors.fill: parent

    Column {
        spacing: 12
        width: 280
        x: 24
        y: 16

        TextField { placeholderText: "User name"; width: parent.width }
        TextField { enabled: false; text: "Disabled"; width: parent.width }
        TextInputWithButton { buttonLabel: "FORGOT?"; echoMode: TextInput.Password; text: "secret"; width: parent.width }
        PasswordTextInput { passwordStrength: 2; text: "secret"; width: parent.width }
        TextInputWithButton { backgroundColor: Theme.sidePanel; buttonIcon: "search"; placeholderText: "Search"; width: parent.width }
        TextArea { height: 70; text: "A message that is long enough to run over two lines."; width: parent.width }
        MobileComboBoxSkin { objectName: "combo"; combo: sheet.combo; width: parent.width }
        MobileDateChooserSkin { objectName: "chooser"; chooser: sheet.chooser; width: parent.width }
        Row {
            spacing: 16
            NumericStepperSkin { stepper: sheet.stepper }
            CheckBox { checked: true; text: "On" }
            CheckBox { text: "Off" }
        }
        Row {
            spacing: 16
            CheckBox { checked: true; enabled: false; text: "Disabled" }
            CheckBox { checked: true; round: true; text: "One of many" }
        }
        Rectangle {
            color: Theme.accent; height: 56; width: parent.width
            Row {
                anchors.centerIn: parent; spacing: 16
                CheckBox { inverse: true; text: "Ongoing" }
                CheckBox { checked: true; framed: true; inverse: true; text: "Show all" }
            }
        }
        HTMLLabel { html: "<a href='x'>u1234567</a> has reached a <b>new high score</b> today."; maxDisplayLines: 1; width: parent.width }
        HTMLLabel { html: "<a href='x'>u1234567</a> has reached a <b>new high score</b> today."; width: parent.width }
        DataLabel { description: "User name:"; value: "u1234567" }
    }

    Column {
        spacing: 12
        width: 664
        x: 336

        MobileGridComponentSkin { grid: sheet.grid; height: 224; width: parent.width }
        MapComponentSkin { height: 310; map: sheet.map; width: parent.width }
        Row {
            spacing: 24
            Column {
                width: 320
                KeyValueLabel { key: "Start index"; value: "74"; width: parent.width }
                KeyValueItemRenderer { key: "Coach"; value: "Maria Lindqvist at the Northgate Clinic"; width: parent.width }
                KeyValueItemRenderer { key: "Trained days"; rowIndex: 1; value: "17"; width: parent.width }
            }
            Column {
                spacing: 16
                width: 312
                LineScale { isChange: true; labels: ["Low", "Average", "High"]; max: 5; min: 1; values: [2, 4]; width: parent.width }
                SimpleGrid {
                    columns: [{headerText: "Goal", width: 200}, {headerText: "Rating"}]
                    dataProvider: ["Keep my mind on homework", "Remember instructions"]
                    itemRenderer: Label { text: modelData }
                    width: parent.width
                }
            }
        }
    }
}
