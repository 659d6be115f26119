import QtQuick 2.15
import "../../Controls"

// Warns that the chosen disks of the twelve-disk enclosure put neighbours in one array.
ButtonsWizardPage {
    id: page
    objectName: "createArrayNotOptimizedPage"

    bodyHeight: message.implicitHeight
    leftButton.caption: qsTr("Continue")
    rightButton.caption: qsTr("Back")

    onActivatingPage: wizard.showPage(qsTr("Warning"), 1, true)
    onLeftButtonClicked: wizard.push(wizard.configurePageUrl)
    onRightButtonClicked: wizard.pop()

    Label {
        id: message
        width: parent.width
        textFormat: Text.PlainText
        text: qsTr("The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.")
    }
}
