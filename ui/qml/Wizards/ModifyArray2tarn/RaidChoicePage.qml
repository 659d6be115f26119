import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Utils/ModifyRAIDRules.js" as Rules

// The current level and its allocation, and the levels the array may change to.
ButtonsWizardPage {
    id: page

    readonly property var proxy: wizard ? wizard.proxyModel : null
    // Plain copies of the proxy's options, read once per change of its list: the option items
    // belong to the proxy, which may release them.
    property var options: []
    readonly property bool levelSelected: selector.currentIndex >= 0

    function readOptions() {
        var copies = [];
        var items = proxy ? proxy.supportRAIDMode : [];
        for (var i = 0; i < items.length; ++i) {
            var item = items[i];
            copies.push({
                "label": item.label,
                "description": item.description,
                "type": item.type,
                "enabled": item.enabled,
                "availableSize": item.availableSize,
                "mirrorSize": item.mirrorSize,
                "paritySize": item.paritySize,
                "diskList": item.diskList,
                "capacityList": item.capacityList
            });
        }
        options = copies;
        selector.currentIndex = -1;
    }

    function showPage() {
        wizard.title = qsTr("Modify");
        wizard.progress = 1 / 2;
        wizard.icon.visible = false;
    }

    function useFastEventPoll() {
        var adapter = AdapterListModel.currentItem;
        if (!adapter || !Rules.isDunmarrowDCv2(adapter.subDevice)
                || typeof mainApplicationWindow === "undefined" || !mainApplicationWindow
                || mainApplicationWindow.isFetchEventIntervalSet)
            return;
        LogUI.info("Modify RAID: set fetch event interval to " + wizard.fetchEventInterval + " ms");
        NotificationReceiver.setFetchEventIntervalSignal(wizard.fetchEventInterval);
        mainApplicationWindow.isFetchEventIntervalSet = true;
    }

    Component.onCompleted: {
        useFastEventPoll();
        readOptions();
    }

    bodyHeight: content.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Next")
    rightButton.enabled: levelSelected
    onActivatingPage: showPage()
    onActivePage: showPage()
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: wizard.push(Qt.resolvedUrl("VolumeNamePage.qml"))

    Connections {
        target: page.proxy
        function onSupportRAIDModeChanged() {
            page.readOptions();
        }
    }

    Column {
        id: content
        width: parent.width
        spacing: 15

        Label {
            objectName: "modifyCurrentTitle"
            width: parent.width
            text: qsTr("Current configuration:")
        }

        Row {
            width: parent.width
            spacing: 20

            Label {
                objectName: "modifyCurrentDescription"
                width: parent.width - currentScheme.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: AppStyle.smallFontSize
                text: page.proxy ? page.proxy.currentRaidDescription : ""
            }

            RAIDAllocationScheme {
                id: currentScheme
                objectName: "modifyCurrentScheme"
                width: Math.max(202, parent.width / 2)
                height: 20
                vdDistributionAvailable: page.proxy ? page.proxy.currentVDDistributionAvailable : 0
                vdDistributionBackup: page.proxy ? page.proxy.currentVDDistributionBackup : 0
                raid: page.proxy ? page.proxy.currentRAID : EnumTypes.RAID_Undefined
                showPDSizes: page.proxy !== null && page.proxy.pdSizeAvailable && !useDefaultScheme
            }
        }

        HorizontalLine {}

        Label {
            objectName: "modifyRAIDTitle"
            width: parent.width
            text: qsTr("Modify RAID")
        }

        RAIDSelectorV2 {
            id: selector
            objectName: "modifyRAIDSelector"
            width: parent.width
            model: page.options
            usePDSizes: page.proxy !== null && page.proxy.pdSizeAvailable
            allocationSchemeLayout: ({
                "fillWidth": true,
                "alignment": Qt.AlignHCenter | Qt.AlignTop,
                "minimumWidth": 202,
                "preferredWidth": 202
            })
            onItemSelected: {
                if (page.proxy)
                    page.proxy.select(index);
            }
        }

        RAIDLegendArea {
            objectName: "modifyRAIDLegend"
            width: parent.width
            ellipticStyle: true
            state: "mirrorOnly"
        }
    }
}
