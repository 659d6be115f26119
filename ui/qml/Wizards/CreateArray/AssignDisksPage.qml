import QtQuick 2.15
import "../../Controls"
import "../../Styles"

// Advice of the twelve-disk enclosure on the custom path: which disks belong together.
ButtonsWizardPage {
    id: page
    objectName: "createArrayAssignDisksPage"

    bodyHeight: content.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Next")

    onActivatingPage: wizard.showPage(qsTr("Assigning disks"), 0, false)
    onLeftButtonClicked: wizard.pop()
    onRightButtonClicked: wizard.push(wizard.chooseRaidPageUrl)

    ListModel {
        id: oddSample
        ListElement { diskID: "1"; diskSize: "4 TB" }
        ListElement { diskID: "3"; diskSize: "4 TB" }
        ListElement { diskID: "5"; diskSize: "4 TB" }
        ListElement { diskID: "7"; diskSize: "4 TB" }
    }

    ListModel {
        id: evenSample
        ListElement { diskID: "2"; diskSize: "4 TB" }
        ListElement { diskID: "4"; diskSize: "4 TB" }
    }

    Column {
        id: content
        width: parent.width
        spacing: 15

        Label {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("For optimal performance, Nolva recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.")
        }
        Label {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.")
        }
        Label {
            width: parent.width
            textFormat: Text.PlainText
            font.family: AppFonts.latoBold
            font.bold: true
            text: qsTr("Array examples:")
        }
        SampleDiskArrayView {
            objectName: "oddSample"
            diskViewModel: oddSample
        }
        SampleDiskArrayView {
            objectName: "evenSample"
            diskViewModel: evenSample
        }
    }
}
