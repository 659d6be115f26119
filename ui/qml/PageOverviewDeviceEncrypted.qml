import QtQuick 2.15
import com.nolva 2.9
import "Controls"
import "Styles"
import "Utils/PageRules.js" as PageRules

// The overview of a locked (encrypted) enclosure: it can only be unlocked with the companion
// utility, which is started when installed and otherwise offered from its web page.
ScrollablePage {
    id: page

    readonly property var currentAdapterItem: AdapterListModel.currentItem
    readonly property string deviceName: !currentAdapterItem ? qsTr("Adapter")
                                        : currentAdapterItem.alias !== "" ? currentAdapterItem.alias
                                        : currentAdapterItem.subDeviceDescription
    // The companion utility's launcher; tests put a stand-in here.
    property var pelloreLauncher: defaultLauncher

    bodyWidth: Math.max(banner.implicitWidth + 40, lockedColumn.implicitWidth)
    bodyHeight: banner.height + 40 + lockedColumn.implicitHeight

    function openPellore() {
        if (!pelloreLauncher.isInstalled || !pelloreLauncher.launch())
            pelloreLauncher.openExternalURL()
    }

    VexaPelloreLauncher {
        id: defaultLauncher
    }

    PageWarningBanner {
        id: banner

        objectName: "lockedBanner"
        x: 20
        width: parent.width - 40
        text: qsTr("Your device is locked.")
        linkText: qsTr("Unlock with Pellore.")
        onLinkClicked: page.openPellore()
    }

    Column {
        id: lockedColumn

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: (banner.height + 20) / 2
        spacing: 20

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            sourceSize: Qt.size(72, 72)
            source: AppStyle.deviceEncryptedIcon
        }
        Label {
            id: lockedText

            objectName: "lockedText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, page.width / 2)
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.RichText
            font.pixelSize: 18
            text: qsTr("Your %1 is locked and cannot be accessed. Unlock the device with %2.")
                  .arg(PageRules.escapeHtml(page.deviceName))
                  .arg("<a href=\"pellore\" style=\"text-decoration:none; color:"
                       + (hoveredLink !== "" ? AppStyle.blueHovered : AppStyle.blueRegular)
                       + "\">Pellore</a>")
            onLinkActivated: page.openPellore()

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }
}
