import QtQuick 2.15
import com.nolva 2.9
import "Controls"
import "Styles"
import "Utils/PageRules.js" as PageRules

// The overview of an enclosure in its power-saving (idle) mode: how to wake it, and where the
// manual describes the mode.
ScrollablePage {
    id: page

    readonly property var currentAdapterItem: AdapterListModel.currentItem
    readonly property int subDevice: currentAdapterItem ? currentAdapterItem.subDevice : -1
    readonly property string deviceName: currentAdapterItem ? currentAdapterItem.subDeviceDescription
                                                            : qsTr("Adapter")
    readonly property string manualSection: PageRules.lowPowerManualSection(subDevice)
    readonly property url manualUrl: manualSection === "bay" ? AppStyle.lowPowerManualBayUrl
                                   : manualSection === "korvel" ? AppStyle.lowPowerManualKorvelUrl
                                   : manualSection === "wendrel" ? AppStyle.lowPowerManualWendrelUrl
                                   : ""

    bodyWidth: Math.max(banner.implicitWidth + 40, idleColumn.implicitWidth)
    bodyHeight: banner.height + 40 + idleColumn.implicitHeight

    function openManual() {
        if (manualUrl.toString() !== "")
            Qt.openUrlExternally(manualUrl)
    }

    PageWarningBanner {
        id: banner

        objectName: "lowPowerBanner"
        x: 20
        width: parent.width - 40
        text: qsTr("Low power mode.")
        linkText: qsTr("More info.")
        onLinkClicked: page.openManual()
    }

    Column {
        id: idleColumn

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: (banner.height + 20) / 2
        spacing: 20

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            sourceSize: Qt.size(64, 64)
            source: AppStyle.lowPowerDeviceIcon
        }
        Label {
            objectName: "idleText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, page.width / 2)
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.StyledText
            font.pixelSize: 18
            text: PageRules.lowPowerTextKind(page.subDevice) === "short"
                  ? qsTr("Your <b>%1</b> is in idle mode. To access your storage, apply a short push to the power button.")
                    .arg(PageRules.escapeHtml(page.deviceName))
                  : qsTr("Your <b>%1</b> is in idle mode. You can daisy chain Thunderbolt 3 devices when your <b>%1</b> is idle. To access your storage, apply a short push to the power button.")
                    .arg(PageRules.escapeHtml(page.deviceName))
        }
    }
}
