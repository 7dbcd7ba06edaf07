import QtQuick
import Pavlet.Login
import Pavlet.Ui

Item {
    id: skin

    required property LoginView view

    Picture {
        anchors.fill: parent
        key: skin.view.background
        objectName: "loginBackground"
    }

    Scroller {
        id: scroller

        anchors.fill: parent
        contentHeight: Math.max(height, panel.height + 2 * Theme.space16)
        visible: skin.view.panelVisible

        LoginPanel {
            id: panel

            readonly property bool wide: skin.view.content === LoginView.Choice

            height: wide ? 557 : 528
            objectName: "loginPanel"
            width: wide ? 444 : 318
            x: Math.round((scroller.width - width) / 2)
            y: Math.round((scroller.contentHeight - height) / 2)

            Picture {
                id: logo

                anchors.horizontalCenter: parent.horizontalCenter
                key: "LOGO_BIG"
                y: serverCombo.visible ? Theme.space16 : 44

                MouseArea {
                    anchors.fill: parent
                    objectName: "logoTapArea"
                    visible: skin.view.takesLogoTaps

                    onClicked: skin.view.serverChooser.onLogoTap()
                }
            }

            MobileComboBoxSkin {
                id: serverCombo

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: logo.bottom
                combo: skin.view.serverChooser.combo
                listWidth: 298
                objectName: "serverCombo"
                showIcon: false
                verticalPosition: Callout.After
                visible: skin.view.serverChooser.visible
                width: 290
            }

            Item {
                anchors.bottomMargin: Theme.space24
                anchors.fill: parent
                anchors.leftMargin: panel.wide ? Theme.space32 : Theme.space24
                anchors.rightMargin: anchors.leftMargin
                anchors.topMargin: 186

                SignInGroup {
                    anchors.fill: parent
                    view: skin.view
                    visible: skin.view.content === LoginView.SignIn
                }

                PasswordResetGroup {
                    anchors.fill: parent
                    form: skin.view.resetForm
                    visible: skin.view.content === LoginView.PasswordReset

                    onBack: skin.view.switchState()
                }

                ChoiceGroup {
                    anchors.fill: parent
                    view: skin.view
                    visible: skin.view.content === LoginView.Choice
                }

                NoticeGroup {
                    anchors.fill: parent
                    body: skin.view.noticeBody
                    header: skin.view.noticeHeader
                    iconName: "info_outline"
                    maximumBodyHeight: 290
                    visible: skin.view.content === LoginView.Notice
                }

                NoticeGroup {
                    anchors.fill: parent
                    body: qsTrId("minVersionAlertBody")
                    iconName: "system_update"
                    maximumBodyHeight: 230
                    visible: skin.view.content === LoginView.Update
                }
            }
        }
    }

    Connections {
        function onShake() {
            panel.shake();
        }

        target: skin.view
    }
}
