import QtQuick
import Pavlet.Ui

/// Stands where a view's record could not be loaded: a half-filled view would look broken, so it says instead that it
/// has nothing to show.
EmptyState {
    property BaseDataView view

    icon: "cloud_off"
    objectName: "loadFailedLabel"
    text: qsTrId("PageLoadFailed")
    visible: view?.loadFailed ?? false
}
