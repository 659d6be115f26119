import QtQuick 2.15
import "../../Controls"

// The chosen name belongs to another array; OK returns to the configuration.
ButtonsWizardPage {
    id: page
    objectName: "createArrayDuplicateNamePage"

    bodyHeight: message.implicitHeight
    leftButton.visible: false
    rightButton.caption: qsTr("OK")

    onActivatingPage: wizard.showPage(qsTr("Duplicate name"), wizard.progress, false)
    onRightButtonClicked: wizard.pop()

    Label {
        id: message
        width: parent.width
        textFormat: Text.PlainText
        text: qsTr("The array name already exists.")
    }
}
