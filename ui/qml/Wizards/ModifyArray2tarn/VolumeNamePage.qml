import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Utils/VolumeNameRules.js" as VolumeNames

// The names of the volumes the modification leaves behind: two for JBOD, else one. They become
// the labels of the formatted volumes.
ButtonsWizardPage {
    id: page

    readonly property var proxy: wizard ? wizard.proxyModel : null
    property bool twoVolumes: false
    readonly property string fileBrowserName: Qt.platform.os === "osx" ? "Finder" : "Explorer"

    function showPage() {
        wizard.title = qsTr("Volume name");
        wizard.progress = 1;
        wizard.icon.visible = false;
    }

    function confirm() {
        var texts = [firstName.text];
        if (twoVolumes)
            texts.push(secondName.text);
        DiskFormatter.futureDriveLabels = VolumeNames.finalNames(texts);
        wizard.push(Qt.resolvedUrl("ConfirmationPage.qml"));
    }

    Component.onCompleted: {
        twoVolumes = proxy !== null && proxy.futureRAID !== null
                && proxy.futureRAID.type === EnumTypes.RAID_JBOD;
        var names = VolumeNames.initialNames(twoVolumes);
        firstName.text = names[0];
        if (twoVolumes)
            secondName.text = names[1];
    }

    bodyHeight: content.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Confirm")
    onActivatingPage: showPage()
    onActivePage: {
        showPage();
        firstName.forceActiveFocus();
        firstName.selectAll();
    }
    onLeftButtonClicked: wizard.pop()
    onRightButtonClicked: confirm()

    Column {
        id: content
        width: parent.width
        spacing: 15

        Label {
            objectName: "volumeNameIntro"
            width: parent.width
            textFormat: Text.PlainText
            text: page.twoVolumes ? qsTr("Name the volumes that appear in %1.").arg(page.fileBrowserName)
                                  : qsTr("Name the volume that appears in %1.").arg(page.fileBrowserName)
        }

        Grid {
            columns: 2
            columnSpacing: 20
            rowSpacing: 10
            verticalItemAlignment: Grid.AlignVCenter

            Label {
                text: page.twoVolumes ? qsTr("Volume 1 name") : qsTr("Volume name")
            }
            Input {
                id: firstName
                objectName: "volumeName1"
                width: 250
                maximumLength: 19
                validator: RegExpValidator { regExp: VolumeNames.volumeNamePattern }
                onAccepted: page.confirm()
            }
            Label {
                visible: page.twoVolumes
                text: qsTr("Volume 2 name")
            }
            Input {
                id: secondName
                objectName: "volumeName2"
                visible: page.twoVolumes
                width: 250
                maximumLength: 19
                validator: RegExpValidator { regExp: VolumeNames.volumeNamePattern }
                onAccepted: page.confirm()
            }
        }
    }
}
