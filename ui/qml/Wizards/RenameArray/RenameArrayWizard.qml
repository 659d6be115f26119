import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Utils/PageRules.js" as PageRules

// Renames an array. `callback(newName)` applies the name and returns false when another array
// has it already; the dialog then shows "Duplicate name" and goes back to the field with the
// typed text. An unchanged name closes without calling the callback.
Wizard {
    id: renameWizard

    property string arrayName: qsTr("Array")
    property var callback

    readonly property Item nameField: nameInput
    property bool fieldFilled: false

    function showPage() {
        renameWizard.title = qsTr("Rename %1").arg(renameWizard.arrayName);
        renameWizard.progress = 1;
        renameWizard.icon.visible = false;
    }

    function save() {
        if (typeof callback !== "function") {
            LogUI.warn("callback is not a function!");
            closeWizard();
            return;
        }
        var text = nameInput.text;
        if (!nameInput.acceptableInput)
            return;
        if (text !== arrayName && callback(text) === false) {
            push(duplicateNamePage);
            return;
        }
        closeWizard();
    }

    initPage: ButtonsWizardPage {
        id: namePage

        bodyHeight: nameFrame.height
        leftButton.visible: false
        rightButton.caption: qsTr("OK")
        rightButton.enabled: nameInput.acceptableInput
        onActivatingPage: renameWizard.showPage()
        onActivePage: {
            renameWizard.showPage();
            if (!renameWizard.fieldFilled) {
                renameWizard.fieldFilled = true;
                // Not translated: the default must pass the field's ASCII check.
                nameInput.text = renameWizard.arrayName !== "" ? renameWizard.arrayName : "Array";
                nameInput.selectAll();
            }
            nameInput.forceActiveFocus();
        }
        onRightButtonClicked: renameWizard.save()

        Rectangle {
            id: nameFrame

            width: parent.width
            height: 36
            radius: 2
            border.width: 1
            border.color: AppStyle.grey86
            color: AppStyle.white

            Input {
                id: nameInput

                objectName: "renameArrayField"
                anchors.fill: parent
                anchors.margins: 1
                borderVisible: false
                validator: RegExpValidator { regExp: PageRules.arrayNamePattern }
                onAccepted: renameWizard.save()
            }
        }
    }

    Component {
        id: duplicateNamePage

        ButtonsWizardPage {
            bodyHeight: duplicateText.implicitHeight
            leftButton.visible: false
            rightButton.caption: qsTr("OK")
            onActivatingPage: renameWizard.title = qsTr("Duplicate name")
            onActivePage: renameWizard.title = qsTr("Duplicate name")
            onRightButtonClicked: renameWizard.pop()

            Label {
                id: duplicateText
                objectName: "duplicateNameText"
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("The array name already exists.")
            }
        }
    }
}
