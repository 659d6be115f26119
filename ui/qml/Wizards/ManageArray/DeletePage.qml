import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Utils/PageRules.js" as PageRules

// Confirms deleting the array; its name is shown literally.
ButtonsWizardPage {
    id: page

    readonly property string arrayName: wizard && wizard.currentPackageVDItem
                                        ? wizard.currentPackageVDItem.name : ""

    bodyHeight: question.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Delete")
    rightButton.colorScheme: AppStyle.redScheme
    destructiveButton: rightButton

    function showPage() {
        wizard.showPage(qsTr("Delete %1").arg(arrayName), 1)
    }

    onActivatingPage: {
        wizard.takeArray()
        showPage()
    }
    onActivePage: showPage()
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: wizard.deleteArray()

    Label {
        id: question
        objectName: "deleteQuestion"
        width: parent.width
        textFormat: Text.StyledText
        text: qsTr("Are you sure you want to delete %1?")
              .arg("<b>\"" + PageRules.escapeHtml(page.arrayName) + "\"</b>")
    }
}
