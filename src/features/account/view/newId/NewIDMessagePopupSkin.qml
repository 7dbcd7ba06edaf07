import Pavlet.Ui

MessagePopupSkin {
    okButton.styleName: "newIDPopUpButton"
}
