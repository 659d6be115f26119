import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"

// Asks for the permission the system requires before the program may manage removable volumes.
// "Do not show again" stops the notice (unchecking re-enables it); "OK" and the close button
// close. A backdrop click does nothing.
Wizard {
    id: dialog
    outlivesEnclosureChange: true

    readonly property alias settings: permissionSettings

    function showPage() {
        dialog.title = qsTr("Permission Required");
        dialog.progress = 1;
        dialog.icon.visible = false;
    }

    useCustomCloseEventHandler: true
    title: qsTr("Permission Required")
    onCloseClicked: closeWizard()

    SettingsManager {
        id: permissionSettings
    }

    initPage: CheckBoxWizardPage {
        bodyHeight: content.implicitHeight
        leftButton.text: qsTr("Do not show again")
        rightButton.caption: qsTr("OK")
        onActivatingPage: dialog.showPage()
        onActivePage: dialog.showPage()
        onCheckBoxClickEnabled: permissionSettings.showRequestPermissionPopup = false
        onCheckBoxClickDisabled: permissionSettings.showRequestPermissionPopup = true
        onRightButtonClicked: dialog.closeWizard()

        Column {
            id: content
            width: parent.width
            spacing: 20

            Image {
                objectName: "permissionPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:///resources/images/MacOSVenturaPermissionRequest.png"
            }

            Label {
                objectName: "noticeText"
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("Nolva RAID Manager requires permission to manage compatible Nolva storage devices. Please go to Privacy & Security Preferences to allow Nolva RAID Manager access removable volumes.")
            }
        }
    }
}
