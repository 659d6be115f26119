import QtQuick 2.15
import "../../Controls"
import "../../Styles"

// Shown above everything while the disk formatter works: no buttons, no close button, a sweeping
// progress line. It stays until the formatter has no active task (the main screen unloads it); a
// backdrop click does not dismiss it, since closing the window is refused while it shows.
Wizard {
    id: dialog
    // The formatter runs to its end whatever enclosure is current; the main screen unloads this.
    outlivesEnclosureChange: true

    function showPage() {
        dialog.title = qsTr("Formatting Nolva storage");
        dialog.progress = 1;
        dialog.icon.visible = false;
    }

    title: qsTr("Formatting Nolva storage")
    closeButtonVisible: false
    useCustomCloseEventHandler: true
    infinityProgress: true

    initPage: WizardPage {
        bodyHeight: messageText.implicitHeight + 40
        onActivatingPage: dialog.showPage()
        onActivePage: dialog.showPage()

        Label {
            id: messageText
            objectName: "noticeText"
            y: 20
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("Please do not disconnect your Nolva storage device during the format and do not connect another storage device.")
        }
    }
}
