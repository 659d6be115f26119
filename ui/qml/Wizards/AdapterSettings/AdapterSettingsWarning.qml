import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"

// The frame of the device settings page's one-page warnings: title "Warning", the warning icon,
// final progress, a text and one or two footer buttons. Without a left caption only the right
// button shows.
Wizard {
    id: warning

    property string text
    property string leftCaption: ""
    property string rightCaption: qsTr("OK")

    signal leftClicked
    signal rightClicked

    // Calls callback when it is a function; otherwise logs that it is not.
    function invoke(callback, name) {
        if (typeof callback === "function")
            callback();
        else
            LogUI.warn(name + " is not a function!");
    }

    function showPage() {
        warning.title = qsTr("Warning");
        warning.progress = 1;
        warning.icon.visible = true;
    }

    initPage: ButtonsWizardPage {
        bodyHeight: messageText.implicitHeight
        leftButton.caption: warning.leftCaption
        leftButton.visible: warning.leftCaption !== ""
        rightButton.caption: warning.rightCaption
        onActivatingPage: warning.showPage()
        onActivePage: warning.showPage()
        onLeftButtonClicked: warning.leftClicked()
        onRightButtonClicked: warning.rightClicked()

        Label {
            id: messageText
            objectName: "adapterSettingsWarningText"
            width: parent.width
            textFormat: Text.PlainText
            text: warning.text
        }
    }
}
