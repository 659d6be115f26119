import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"

// The framework's licence notice, scrolling inside the frame, and the way to the notices of every
// library and font the program ships ("Software Legal Notices", a document beside the program).
// "OK" and the close button close; a backdrop click does nothing.
Wizard {
    id: dialog
    outlivesEnclosureChange: true

    readonly property string legalNoticesPath: "3rdPartyLicenses/Software_Legal_Notices.pdf"
    readonly property alias settings: licenseSettings
    // Opens a local document; replaceable so that tests see the path.
    property var showFile: function (path) {
        licenseSettings.showFile(path);
    }

    function showPage() {
        dialog.title = qsTr("Licence details");
        dialog.progress = 1;
        dialog.icon.visible = false;
    }

    useCustomCloseEventHandler: true
    title: qsTr("Licence details")
    onCloseClicked: closeWizard()

    SettingsManager {
        id: licenseSettings
    }

    initPage: ButtonsWizardPage {
        bodyWidth: 700
        bodyHeight: licenseText.implicitHeight
        leftButton.caption: qsTr("Software Legal Notices")
        rightButton.caption: qsTr("OK")
        onActivatingPage: dialog.showPage()
        onActivePage: dialog.showPage()
        onLeftButtonClicked: dialog.showFile(dialog.legalNoticesPath)
        onRightButtonClicked: dialog.closeWizard()

        Label {
            id: licenseText
            objectName: "licenseText"
            width: parent.width
            textFormat: Text.PlainText
            font.pixelSize: AppStyle.smallFontSize
            text: licenseSettings.licenseText()
        }
    }
}
