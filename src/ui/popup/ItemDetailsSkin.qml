import QtQuick
import Pavlet.Ui

/// The frame of a dialog that places its own buttons across the whole width.
BasePopupSkin {
    wideButtonRow: true
}
