import QtQuick 2.15
import com.nolva 2.9
import "Controls"
import "Styles"
import "ViewSettings"
import "Utils"
import "Utils/FocusNavigation.js" as FocusNavigation
import "Utils/PageRules.js" as PageRules

// The overview of an enclosure with arrays: one table row per array with its capacity split and
// status, an action menu per row (an "Info" link on a two-bay device), and below the table the
// way to create (or, on a two-bay device, modify) arrays and the notices about USB access and
// disk capacity. While the array list cannot be read, the table says so in place of rows, and
// neither create nor modify is offered; the same while the disk list cannot be read.
ScrollablePage {
    id: page

    readonly property var currentAdapterItem: AdapterListModel.currentItem
    readonly property bool is2tarnDevice: ViewSettings.is2tarnDevice
    readonly property int adapterLinkType: currentAdapterItem ? currentAdapterItem.adapterLinkType
                                                              : EnumTypes.AdapterLink_Undefined
    readonly property real leftMargin: 20
    readonly property real tableWidth: Math.max(0, width - leftMargin - 20)
    readonly property var columnFractions: [0.16, 0.13, 0.115, 0.32, 0.275]
    readonly property int rowHeight: 44
    readonly property bool listsRead: PackageVDListModel.readable && PDListModel.readable

    readonly property url arrayInfoWizardUrl: "qrc:///qml/Wizards/ArrayInfo/ArrayInfoWizard.qml"
    readonly property url manageArrayWizardUrl: "qrc:///qml/Wizards/ManageArray/ManageArrayWizard.qml"
    readonly property url renameArrayWizardUrl: "qrc:///qml/Wizards/RenameArray/RenameArrayWizard.qml"
    readonly property url initializeArrayWizardUrl: "qrc:///qml/Wizards/ArrayMaintenance/InitializeArraySingleWizard.qml"
    readonly property url createArrayWizardUrl: "qrc:///qml/Wizards/CreateArray/CreateArrayWizard.qml"
    readonly property url modifyArrayWizardUrl: "qrc:///qml/Wizards/ModifyArray2tarn/ModifyArrayWizard2tarn.qml"
    readonly property url rebuildWarningUrl: "qrc:///qml/Wizards/Warnings/UnableToRebuildArrayWarning.qml"
    // The manage wizard's pages the action menu opens it on.
    readonly property url manageUpgradePageUrl: "qrc:///qml/Wizards/ManageArray/UpgradePage.qml"
    readonly property url manageAddSparePageUrl: "qrc:///qml/Wizards/ManageArray/AddSparePage.qml"
    readonly property url manageDeletePageUrl: "qrc:///qml/Wizards/ManageArray/DeletePage.qml"

    // The system's disk-management tool; tests put a stand-in here.
    property var diskManagementLauncher: defaultDiskManagementLauncher

    bodyWidth: Math.max(600, width)
    bodyHeight: content.implicitHeight + 20

    function columnWidth(column) {
        return tableWidth * columnFractions[column]
    }

    function openArrayPage(row) {
        if (typeof sidebar !== "undefined" && sidebar)
            sidebar.openPageArray(row)
    }

    function openCreateOrModifyWizard() {
        if (!currentAdapterItem)
            return
        showWizard(is2tarnDevice ? modifyArrayWizardUrl : createArrayWizardUrl, {})
    }

    FreePDFilterProxyModel {
        id: freeDisks
    }

    DiskManagementLauncher {
        id: defaultDiskManagementLauncher
    }

    Column {
        id: content

        x: page.leftMargin
        y: 10
        width: page.tableWidth
        spacing: 0

        Row {
            id: titleRow

            height: 60
            spacing: 20

            Text {
                objectName: "overviewTitle"
                anchors.verticalCenter: parent.verticalCenter
                font.family: AppFonts.latoBold
                font.pixelSize: AppStyle.largeFontSize
                color: AppStyle.grey30
                text: page.is2tarnDevice ? qsTr("Array") : qsTr("RAID ARRAYS")
            }
            RAIDLegendArea {
                objectName: "overviewLegend"
                anchors.verticalCenter: parent.verticalCenter
                state: page.is2tarnDevice ? "mirrorOnly" : "all"
            }
        }

        Row {
            id: tableHeader

            height: 30
            Repeater {
                model: [qsTr("NAME"), qsTr("CAPACITY"), qsTr("RAID"), qsTr("DISTRIBUTION"),
                        qsTr("STATUS")]
                TableHeaderLabel {
                    width: page.columnWidth(index)
                    height: tableHeader.height
                    leftPadding: 10
                    text: modelData
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 2
            color: AppStyle.grey86
        }

        Repeater {
            id: arrayRows

            objectName: "arrayRows"
            model: PackageVDListModel
            delegate: arrayRowComponent
        }

        Item {
            objectName: "arraysNotRead"
            width: parent.width
            height: page.rowHeight
            visible: !PackageVDListModel.readable

            NotReadNotice {
                x: 10
                width: parent.width - 20
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Item {
            width: 1
            height: 20
        }

        PushButton {
            id: createButton

            objectName: "createArrayButton"
            width: Math.max(120, implicitWidth)
            visible: page.listsRead && (page.is2tarnDevice || freeDisks.count > 1)
            caption: page.is2tarnDevice ? qsTr("Modify") : qsTr("Create array")
            onClicked: page.openCreateOrModifyWizard()
        }

        Item {
            width: 1
            height: usbNotice.visible || capacityNotice.visible ? 20 : 0
        }

        Row {
            id: usbNotice

            objectName: "usbNotice"
            width: parent.width
            spacing: 10
            visible: PageRules.usbNoticeVisible(page.adapterLinkType,
                                                ViewSettings.accessTheFirstArrayByUSBConnectionWarningVisible)

            Image {
                width: 42
                height: 42
                sourceSize: Qt.size(42, 42)
                anchors.verticalCenter: parent.verticalCenter
                source: AppStyle.notifWarningIcon
            }
            Label {
                objectName: "usbNoticeText"
                width: parent.width - 52
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTr("You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.")
                      .arg(Qt.platform.os === "osx" ? qsTr("Mac") : qsTr("PC"))
            }
        }

        Row {
            id: capacityNotice

            readonly property var currentArray: PackageVDListModel.currentItem

            objectName: "capacityNotice"
            spacing: 5
            visible: currentArray !== null && currentArray.raid === EnumTypes.RAID_JBOD
                     && currentArray.size === 0

            Image {
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                anchors.verticalCenter: parent.verticalCenter
                source: AppStyle.notifWarningIcon
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("For details on disk capacity, see")
            }
            LinkItem {
                objectName: "diskUtilityLink"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: page.diskManagementLauncher.externalDiskUtilityName
                onClicked: page.diskManagementLauncher.launchExternalDiskManagementTool()
            }
        }
    }

    Component {
        id: arrayRowComponent

        Item {
            id: arrayRow

            readonly property int row: index
            readonly property bool hovered: rowMouse.containsMouse
            readonly property bool menuOpen: actionMenu.showing
            readonly property alias rebuildFilter: rebuildFilter
            readonly property alias manageHelper: manageHelper
            readonly property alias configCommand: configCommand
            readonly property alias rebuildCommand: rebuildCommand
            readonly property alias actionMenu: actionMenu
            readonly property string statusText: model.supportInitialization
                                                 ? qsTr("OK") : model.vdConsistentStatusDescription

            objectName: "arrayRow" + index
            width: page.tableWidth
            height: page.rowHeight
            opacity: PageRules.arrayRowOpacity(page.adapterLinkType, page.is2tarnDevice,
                                               model.supportMountViaUSBConnection)

            // A rebuild that does not start tells why, as the other refused commands do; without
            // a disk to rebuild onto nothing is sent.
            function sendRebuild() {
                if (rebuildCommand.disks.length === 0) {
                    showWizard(page.rebuildWarningUrl, { "diskCount": 0 })
                    return
                }
                var code = App.execCommand(rebuildCommand)
                if (code !== EnumTypes.Error_NoError) {
                    if (!App.notDoneOnTwin(code))
                        showWizard(page.rebuildWarningUrl, { "errorCode": code })
                    return
                }
                if (!NotificationReceiver.fetchAllEvents())
                    App.fetchAll()
            }

            // A user toggle of a cache switch: sends the row's configuration with the new value,
            // then both the command and the switch follow the model again, so a refused change
            // shows the array's actual state.
            function sendPDCache(enable) {
                configCommand.pdCache = enable ? EnumTypes.PDCache_Enable : EnumTypes.PDCache_Disable
                sendConfig()
            }

            function sendVDCache(performance) {
                configCommand.vdCache = performance ? EnumTypes.VDCache_Performance
                                                    : EnumTypes.VDCache_Protection
                sendConfig()
            }

            function sendConfig() {
                if (App.execCommand(configCommand) === EnumTypes.Error_NoError) {
                    NotificationReceiver.fetchAllEvents()
                    PackageVDListModel.extendItem(row)
                }
                rebindConfig()
            }

            function rebindConfig() {
                configCommand.name = Qt.binding(function() { return model.name })
                configCommand.pdCache = Qt.binding(function() { return Number(model.pdCache) })
                configCommand.vdCache = Qt.binding(function() { return Number(model.vdCache) })
                rebindSwitches()
            }

            signal rebindSwitches()

            function openInfo() {
                showWizard(page.arrayInfoWizardUrl, { "modelIndex": row })
            }

            function openManage(initPage) {
                showWizard(page.manageArrayWizardUrl, { "modelIndex": row, "initPage": initPage })
            }

            // The rename wizard's callback: false when another array has the name. Renaming
            // produces no event, so the row is refreshed here.
            function rename(newName) {
                if (!PackageVDListModel.checkUnique(newName))
                    return false
                configCommand.name = newName
                App.execCommand(configCommand)
                PackageVDListModel.extendItem(row)
                rebindConfig()
                return true
            }

            function openRename() {
                showWizard(page.renameArrayWizardUrl, {
                    "arrayName": model.name,
                    "callback": function(newName) { return arrayRow.rename(newName) }
                })
            }

            AvailablePDsForRebuildPackageVDProxyModel {
                id: rebuildFilter
                packageVDID: model.id
                missingDiskCount: model.missingDiskCount
            }

            PackageVDItemManageFunctionHelper {
                id: manageHelper
                packageVDID: model.id
            }

            // A degraded array that still lists its lost member (an offline disk) misses no disk
            // by count, yet needs one to rebuild onto: the first candidate then.
            RebuildPackageVD {
                id: rebuildCommand
                packageVDID: model.id
                disks: rebuildFilter.spareDiskCount > 0 ? rebuildFilter.spareDisks
                       : rebuildFilter.availableDiskCount > 0 ? [rebuildFilter.availableDisks[0]] : []
            }

            PackageVDConfig {
                id: configCommand
                packageVDID: model.id
                name: model.name
                pdCache: Number(model.pdCache)
                vdCache: Number(model.vdCache)
            }

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: AppStyle.grey95
                opacity: arrayRow.hovered || arrayRow.menuOpen ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 100 } }
            }

            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                onDoubleClicked: page.openArrayPage(arrayRow.row)
            }

            Row {
                anchors.fill: parent

                Item {
                    width: page.columnWidth(0)
                    height: parent.height
                    // Tab reaches the name; Space, Return and Enter open the array's page, as a
                    // double click on the row does.
                    Text {
                        id: nameText
                        objectName: "arrayName"
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        activeFocusOnTab: true
                        Keys.onPressed: {
                            FocusNavigation.noteKey(event)
                            if (event.isAutoRepeat)
                                return
                            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                                    || event.key === Qt.Key_Enter) {
                                event.accepted = true
                                page.openArrayPage(arrayRow.row)
                            }
                        }
                        FocusFrame {
                            width: Math.min(nameText.contentWidth, nameText.width) + 6
                        }
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        TextToolTip {
                            text: parent.text
                            active: parent.truncated
                        }
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.regularFontSize
                        color: AppStyle.blueRegular
                        text: model.name
                    }
                }
                Item {
                    width: page.columnWidth(1)
                    height: parent.height
                    Label {
                        objectName: "arraySize"
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        text: model.sizeStr
                    }
                }
                Item {
                    width: page.columnWidth(2)
                    height: parent.height
                    Label {
                        objectName: "arrayRaid"
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        text: model.raidDescription
                    }
                }
                Item {
                    width: page.columnWidth(3)
                    height: parent.height
                    RAIDAllocationScheme {
                        x: 10
                        width: Math.max(100, parent.width - 30)
                        height: 16
                        anchors.verticalCenter: parent.verticalCenter
                        raid: Number(model.raid)
                        vdDistributionAvailable: model.vdDistributionAvailable
                        vdDistributionBackup: model.vdDistributionBackup
                    }
                }
                Item {
                    width: page.columnWidth(4)
                    height: parent.height
                    Row {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 5
                        Label {
                            objectName: "arrayStatus"
                            width: Math.min(implicitWidth, page.columnWidth(4) - 60
                                            - (initLink.visible ? initLink.width + 5 : 0))
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                            color: AppStyle[PageRules.arrayStatusColorName(
                                                Number(model.vdBGA), model.isBroken, model.isNoProtection,
                                                Number(model.vdStatus))]
                            text: arrayRow.statusText
                        }
                        LinkItem {
                            id: initLink
                            objectName: "notInitializedLink"
                            visible: model.supportInitialization
                            text: qsTr("(Not initialized)")
                            onClicked: showWizard(page.initializeArrayWizardUrl,
                                                  { "modelIndex": arrayRow.row })
                        }
                    }
                }
            }

            LinkItem {
                objectName: "arrayInfoLink"
                visible: page.is2tarnDevice
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Info")
                onClicked: arrayRow.openInfo()
            }

            DropDownMenu {
                id: actionMenu

                objectName: "arrayActionMenu"
                visible: !page.is2tarnDevice
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: "..."
                textSize: AppStyle.largeFontSize
                delegateIsComponentLoader: true
                model: [infoEntry, upgradeEntry, addSpareEntry, renameEntry, deleteEntry,
                        diskCacheEntry, arrayCacheEntry, rebuildEntry]
            }

            Component {
                id: infoEntry
                PullDownMenuItem {
                    objectName: "menuInfo"
                    implicitHeight: 42
                    name: qsTr("Info")
                    onClicked: { actionMenu.dropDown.close(); arrayRow.openInfo() }
                }
            }
            Component {
                id: upgradeEntry
                PullDownMenuItem {
                    objectName: "menuUpgrade"
                    implicitHeight: 42
                    visible: manageHelper.canRunUpgrade
                    name: qsTr("Upgrade")
                    onClicked: { actionMenu.dropDown.close(); arrayRow.openManage(page.manageUpgradePageUrl) }
                }
            }
            Component {
                id: addSpareEntry
                PullDownMenuItem {
                    objectName: "menuAddSpare"
                    implicitHeight: 42
                    visible: manageHelper.canAddSpareDrive
                    name: qsTr("Add spare")
                    onClicked: { actionMenu.dropDown.close(); arrayRow.openManage(page.manageAddSparePageUrl) }
                }
            }
            Component {
                id: renameEntry
                PullDownMenuItem {
                    objectName: "menuRename"
                    implicitHeight: 42
                    visible: model.supportName
                    name: qsTr("Rename")
                    onClicked: { actionMenu.dropDown.close(); arrayRow.openRename() }
                }
            }
            Component {
                id: deleteEntry
                PullDownMenuItem {
                    objectName: "menuDelete"
                    implicitHeight: 42
                    visible: manageHelper.canDeleteArray
                    name: qsTr("Delete")
                    onClicked: { actionMenu.dropDown.close(); arrayRow.openManage(page.manageDeletePageUrl) }
                }
            }
            Component {
                id: diskCacheEntry
                Item {
                    objectName: "menuDiskCache"
                    implicitWidth: diskCacheLabel.implicitWidth + diskCacheSwitch.width + 45
                    implicitHeight: 42
                    visible: model.supportPDCache
                    function activate() {
                        diskCacheSwitch.toggleByUser()
                    }
                    Text {
                        id: diskCacheLabel
                        x: 15
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.regularFontSize
                        color: AppStyle.grey30
                        text: qsTr("Disk Cache")
                    }
                    Switch {
                        id: diskCacheSwitch
                        objectName: "diskCacheSwitch"
                        anchors.right: parent.right
                        anchors.rightMargin: 15
                        anchors.verticalCenter: parent.verticalCenter
                        checked: Number(model.pdCache) === EnumTypes.PDCache_Enable
                        onUserCheckedChanged: arrayRow.sendPDCache(checked)
                        Connections {
                            target: arrayRow
                            function onRebindSwitches() {
                                diskCacheSwitch.checked = Qt.binding(function() {
                                    return Number(model.pdCache) === EnumTypes.PDCache_Enable })
                            }
                        }
                    }
                }
            }
            Component {
                id: arrayCacheEntry
                Item {
                    objectName: "menuArrayCache"
                    implicitWidth: arrayCacheLabel.implicitWidth + arrayCacheSwitch.width + 45
                    implicitHeight: 42
                    visible: model.supportVDCache
                    function activate() {
                        arrayCacheSwitch.toggleByUser()
                    }
                    Text {
                        id: arrayCacheLabel
                        x: 15
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.regularFontSize
                        color: AppStyle.grey30
                        text: qsTr("Array Cache")
                    }
                    Switch {
                        id: arrayCacheSwitch
                        objectName: "arrayCacheSwitch"
                        anchors.right: parent.right
                        anchors.rightMargin: 15
                        anchors.verticalCenter: parent.verticalCenter
                        checked: Number(model.vdCache) === EnumTypes.VDCache_Performance
                        onUserCheckedChanged: arrayRow.sendVDCache(checked)
                        Connections {
                            target: arrayRow
                            function onRebindSwitches() {
                                arrayCacheSwitch.checked = Qt.binding(function() {
                                    return Number(model.vdCache) === EnumTypes.VDCache_Performance })
                            }
                        }
                    }
                }
            }
            Component {
                id: rebuildEntry
                PullDownMenuItem {
                    objectName: "menuRebuild"
                    implicitHeight: 42
                    visible: model.supportRebuild && rebuildFilter.diskCountEnough
                    name: qsTr("Rebuild array")
                    onClicked: { actionMenu.dropDown.close(); arrayRow.sendRebuild() }
                }
            }
        }
    }
}
