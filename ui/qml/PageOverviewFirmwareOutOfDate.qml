import QtQuick 2.15
import com.nolva 2.9
import "Controls"
import "Styles"
import "Utils/PageRules.js" as PageRules

// The overview while the enclosure's firmware is too old for this program: the device picture and
// the way to the updates page.
ScrollablePage {
    id: page

    readonly property var currentAdapterItem: AdapterListModel.currentItem
    readonly property int subDevice: currentAdapterItem ? currentAdapterItem.subDevice : -1
    readonly property string deviceName: currentAdapterItem ? currentAdapterItem.subDeviceDescription
                                                            : qsTr("Adapter")
    readonly property string firmwareKind: PageRules.outdatedFirmwareKind(
                                               ActualVersionHelper.raidFirmwareOutOfDate,
                                               ActualVersionHelper.systemFirmwareOutOfDate)
    readonly property string firmwareName: firmwareKind === "raid" ? qsTr("RAID Firmware")
                                         : firmwareKind === "system" ? qsTr("System Firmware")
                                         : qsTr("Firmware")
    readonly property string deviceImage: PageRules.firmwareDeviceImage(subDevice)

    bodyWidth: Math.max(600, content.implicitWidth + 40)
    bodyHeight: content.implicitHeight + 40

    function openUpdates() {
        if (typeof sidebar !== "undefined" && sidebar)
            sidebar.openPageUpdates()
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 20

        Image {
            id: picture

            objectName: "devicePicture"
            anchors.verticalCenter: parent.verticalCenter
            visible: page.deviceImage !== ""
            source: page.deviceImage !== "" ? "qrc:///resources/images/" + page.deviceImage : ""
        }
        Rectangle {
            visible: picture.visible
            width: 2
            height: Math.max(textColumn.implicitHeight, picture.height)
            color: AppStyle.grey86
        }
        Column {
            id: textColumn

            width: Math.min(420, Math.max(300, page.width - picture.width - 100))
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Row {
                spacing: 10
                Image {
                    width: 24
                    height: 24
                    sourceSize: Qt.size(24, 24)
                    anchors.verticalCenter: parent.verticalCenter
                    source: AppStyle.notifWarningIcon
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: AppFonts.latoBold
                    font.pixelSize: AppStyle.largeFontSize
                    text: qsTr("Incompatible firmware")
                }
            }
            Label {
                objectName: "incompatibleText"
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("The version of %1 on your %2 is not compatible with this version of Nolva RAID Manager.")
                      .arg(page.firmwareName).arg(page.deviceName)
            }
            Flow {
                width: parent.width
                spacing: 5
                Label {
                    text: qsTr("To use Nolva RAID Manager, please")
                }
                LinkItem {
                    objectName: "updateFirmwareLink"
                    text: qsTr("update the firmware")
                    onClicked: page.openUpdates()
                }
            }
        }
    }
}
