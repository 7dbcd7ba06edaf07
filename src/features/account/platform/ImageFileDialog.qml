import QtQuick
import QtQuick.Dialogs

/// The desktop's own file dialog where it has one, else Qt's.
FileDialog {
    objectName: "imageFileDialog"
    nameFilters: [qsTrId("UserSettingsPictures") + " (*.png *.jpg *.jpeg *.gif *.bmp)",
        qsTrId("UserSettingsAllFiles") + " (*)"]
    title: qsTrId("UserSettingsPickIcon")
}
