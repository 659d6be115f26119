import QtQuick 2.15
import QtQuick.Layouts 1.3
import com.nolva 2.9
import "Controls"
import "Styles"
import "ViewSettings"
import "Utils/PageRules.js" as PageRules

// The "Disks" tab of the array page: the enclosure map with the array's bays, the array's summary
// and manage actions, and one table row per disk of the array (its members and spares). While the
// disk list cannot be read, the disk count and the table say so, and Manage is not offered.
Item {
    id: page

    property int modelIndex: -1
    // The array page hands over its helper; alone, the tab uses its own.
    property var manageHelper: ownHelper
    readonly property var currentPackageVDItem: PackageVDListModel.currentItem
    readonly property var currentAdapterItem: AdapterListModel.currentItem
    readonly property bool smartSupported: currentAdapterItem !== null && currentAdapterItem.supportSMARTStatus
    readonly property var arrayDisks: currentPackageVDItem ? currentPackageVDItem.disks : []
    readonly property var arrayTargetDisks: currentPackageVDItem ? currentPackageVDItem.targetDisks : []
    readonly property var arraySpareDisks: currentPackageVDItem ? currentPackageVDItem.spareDisks : []
    readonly property bool isBroken: currentPackageVDItem !== null && currentPackageVDItem.isBroken
    readonly property bool isNoProtection: currentPackageVDItem !== null && currentPackageVDItem.isNoProtection
    readonly property string banner: PageRules.arrayBanner(isBroken, isNoProtection)
    property var globalSpareIds: []
    property int highlightedDiskID: -1
    readonly property real bodyWidth: Math.max(600, width)
    readonly property var columnFractions: smartSupported ? [0.27, 0.17, 0.17, 0.39]
                                                          : [0.27, 0.17, 0, 0.56]
    readonly property int rowHeight: 46
    readonly property bool disksRead: PDListModel.readable
    readonly property alias templateFilter: templateFilter
    readonly property alias diskRows: diskRows

    readonly property url initializeArrayWizardUrl: "qrc:///qml/Wizards/ArrayMaintenance/InitializeArraySingleWizard.qml"
    readonly property url manageArrayWizardUrl: "qrc:///qml/Wizards/ManageArray/ManageArrayWizard.qml"
    readonly property url arrayInfoWizardUrl: "qrc:///qml/Wizards/ArrayInfo/ArrayInfoWizard.qml"
    readonly property url smartStatusInfoUrl: "qrc:///qml/Controls/SmartStatusInfo.qml"
    readonly property url singlePDInfoWizardUrl: "qrc:///qml/Wizards/SinglePDInfo/SinglePDInfoWizard.qml"
    readonly property url mediaPatrolPDWizardUrl: "qrc:///qml/Wizards/MediaPatrolPD/MediaPatrolPDWizard.qml"
    readonly property string warningsFolder: "qrc:///qml/Wizards/Warnings/"

    implicitWidth: bodyWidth
    implicitHeight: table.y + table.implicitHeight + 20

    function columnWidth(column) {
        return tableHeader.width * columnFractions[column]
    }

    function rebuildGlobalSpareIds() {
        var ids = []
        for (var i = 0; i < globalSpares.count; ++i)
            ids.push(globalSpares.get(i, "id"))
        globalSpareIds = ids
    }

    function diskCountText() {
        var disks = qsTr("%n disk(s)", "", assignedDisks.count)
        if (dedicatedSpares.count === 0)
            return disks
        var spares = dedicatedSpares.count > 1 ? qsTr("%n spare(s)", "", dedicatedSpares.count)
                                               : qsTr("spare")
        return qsTr("%1 + %2").arg(disks).arg(spares)
    }

    function openBannerWarning() {
        showWizard(warningsFolder + PageRules.arrayBannerWarning(
                       isBroken, currentPackageVDItem ? currentPackageVDItem.raid : -1), {})
    }

    // The text and colour of a disk row's status cell.
    function diskStatusText(disk) {
        var status = PageRules.diskStatus(disk)
        switch (status.kind) {
        case "missing":
            return qsTr("Missing")
        case "spareIdle":
            return "--"
        case "spareCheck":
        case "check":
            return qsTr("%1 (%2%)").arg(qsTr("Disk check")).arg(status.percent)
        case "smart":
            return qsTr("%1 (%2%)").arg(qsTr("SMART running")).arg(status.percent)
        }
        return currentPackageVDItem ? currentPackageVDItem.vdBGADescription : ""
    }

    PackageVDItemManageFunctionHelper {
        id: ownHelper
        packageVDID: page.manageHelper === ownHelper && page.currentPackageVDItem
                     ? page.currentPackageVDItem.id : -1
    }

    ArrayTemplatePDFilterProxyModel {
        id: templateFilter
        packageVDID: page.currentPackageVDItem ? page.currentPackageVDItem.id : -1
        targetDisks: page.arrayTargetDisks
        disks: page.arrayDisks
        spareDisks: page.arraySpareDisks
    }

    AssignedOnlyPDFilterProxyModel {
        id: assignedDisks
        packageVDID: page.currentPackageVDItem ? page.currentPackageVDItem.id : -1
        targetDisks: page.arrayTargetDisks
        disks: page.arrayDisks
        spareDisks: page.arraySpareDisks
    }

    DedicatedSpareFreeFilterProxyModel {
        id: dedicatedSpares
        spareDisks: page.arraySpareDisks
    }

    GlobalSpareProxyModel {
        id: globalSpares
        onCountChanged: page.rebuildGlobalSpareIds()
        Component.onCompleted: page.rebuildGlobalSpareIds()
    }

    GridLayout {
        id: summary

        x: 0
        y: 20
        columns: 2
        columnSpacing: 20
        rowSpacing: 10

        Label {
            font.family: AppFonts.latoBold
            textFormat: Text.PlainText
            text: page.currentPackageVDItem ? page.currentPackageVDItem.raidDescription : ""
        }
        Label {
            objectName: "diskCount"
            textFormat: Text.PlainText
            text: page.disksRead ? page.diskCountText() : notReadText.text
        }
        Label {
            font.family: AppFonts.latoBold
            text: qsTr("Capacity")
        }
        Label {
            objectName: "arrayCapacity"
            textFormat: Text.PlainText
            text: page.currentPackageVDItem ? page.currentPackageVDItem.sizeStr : ""
        }
        Label {
            font.family: AppFonts.latoBold
            text: qsTr("Status")
        }
        Row {
            spacing: 5
            Label {
                objectName: "arrayStatus"
                textFormat: Text.PlainText
                text: page.manageHelper.canRunInitialization
                      ? qsTr("OK")
                      : page.currentPackageVDItem ? page.currentPackageVDItem.vdExtendedConsistentStatusDescription : ""
            }
            LinkItem {
                objectName: "notInitializedLink"
                visible: page.manageHelper.canRunInitialization
                text: qsTr("(Not initialized)")
                onClicked: showWizard(page.initializeArrayWizardUrl, { "modelIndex": page.modelIndex })
            }
        }
        Item {
            Layout.columnSpan: 2
            height: 10
            width: 1
        }
        Row {
            Layout.columnSpan: 2
            spacing: 20

            PushButton {
                id: manageButton

                readonly property bool canManage: page.manageHelper.canRunUpgrade
                                                  || page.manageHelper.canAddSpareDrive
                                                  || page.manageHelper.canDeleteArray

                objectName: "manageButton"
                width: Math.max(120, implicitWidth)
                height: Math.max(40, implicitHeight)
                enabled: canManage && page.disksRead
                visible: canManage || !ViewSettings.is2tarnDevice
                caption: qsTr("Manage")
                onClicked: showWizard(page.manageArrayWizardUrl, {})
            }
            LinkItem {
                objectName: "arrayDetailsLink"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Array details")
                onClicked: showWizard(page.arrayInfoWizardUrl, {})
            }
        }
    }

    DeviceMap {
        id: deviceMap

        objectName: "deviceMap"
        anchors.right: parent.right
        y: 20
        existedDisks: page.arrayDisks
        additionalDisks: page.arrayTargetDisks
        dedicatedSpareDisks: page.arraySpareDisks
        globalSpareDisks: page.globalSpareIds
        noProtection: page.isNoProtection
        raidBroken: page.isBroken
        maxPDForDevice: page.currentAdapterItem ? page.currentAdapterItem.maxPD : 0
        highlightedDiskID: page.highlightedDiskID
    }

    Column {
        id: table

        y: Math.max(summary.y + summary.implicitHeight, deviceMap.y + deviceMap.height) + 30
        width: parent.width

        Row {
            id: tableHeader

            width: parent.width
            height: 30
            Repeater {
                model: [qsTr("DISK"), qsTr("CAPACITY"), page.smartSupported ? qsTr("SMART") : "",
                        qsTr("STATUS")]
                TableHeaderLabel {
                    objectName: "diskHeader" + index
                    width: page.columnWidth(index)
                    height: tableHeader.height
                    leftPadding: 10
                    visible: width > 0
                    text: modelData
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 2
            visible: page.banner === ""
            color: AppStyle.grey86
        }

        PageWarningBanner {
            objectName: "arrayBanner"
            width: parent.width
            height: page.rowHeight
            visible: page.banner !== ""
            text: page.banner === "broken" ? qsTr("RAID broken.") : qsTr("No protection.")
            linkText: qsTr("More info.")
            onLinkClicked: page.openBannerWarning()
        }

        Repeater {
            id: diskRows

            model: templateFilter
            delegate: diskRowComponent
        }

        Item {
            objectName: "disksNotRead"
            width: parent.width
            height: page.rowHeight
            visible: !page.disksRead

            NotReadNotice {
                id: notReadText
                x: 10
                width: parent.width - 20
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Component {
        id: diskRowComponent

        Item {
            id: diskRow

            readonly property int sourceRow: templateFilter.mapToSource(index)
            readonly property bool hovered: rowMouse.containsMouse
            // The disk list has a role named "model" (the disk's model name), which hides the
            // delegate's model object: the roles are read by their own names.
            readonly property var diskId: id
            readonly property bool offline: isOffline === true
            readonly property bool online: isOnline === true
            readonly property bool smartAvailable: pdSmart === true
            readonly property string capacity: sizeStr !== undefined ? sizeStr : ""
            readonly property var disk: ({
                "isOffline": offline, "isAssigned": isAssigned === true,
                "isDedicatedSpare": isDedicatedSpare === true,
                "isSmartChecking": isSmartChecking === true,
                "mediaPatrolRunningOnDrive": mediaPatrolRunningOnDrive === true,
                "bgaPercentage": bgaPercentage
            })

            objectName: "diskRow" + diskId
            width: table.width
            height: page.rowHeight

            onHoveredChanged: {
                if (diskId === undefined)
                    return
                if (hovered)
                    page.highlightedDiskID = diskId
                else if (page.highlightedDiskID === diskId)
                    page.highlightedDiskID = -1
            }

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: AppStyle.grey95
                opacity: diskRow.hovered ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 100 } }
            }

            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                onDoubleClicked: showWizard(page.mediaPatrolPDWizardUrl, { "modelIndex": diskRow.sourceRow })
            }

            Row {
                anchors.fill: parent

                Item {
                    width: page.columnWidth(0)
                    height: parent.height
                    Row {
                        x: 10
                        spacing: 8
                        anchors.verticalCenter: parent.verticalCenter
                        Image {
                            width: 20
                            height: 20
                            sourceSize: Qt.size(20, 20)
                            anchors.verticalCenter: parent.verticalCenter
                            source: AppStyle.driveIcon
                        }
                        Label {
                            objectName: "diskName"
                            anchors.verticalCenter: parent.verticalCenter
                            wrapMode: Text.NoWrap
                            textFormat: Text.PlainText
                            text: {
                                switch (PageRules.diskLabelKind(diskRow.disk.isAssigned, isSpare === true,
                                                                page.arrayDisks.indexOf(diskRow.diskId) >= 0)) {
                                case "assigned":
                                    return qsTr("Disk %1").arg(diskRow.diskId)
                                case "spare":
                                    return qsTr("Disk %1 (spare)").arg(diskRow.diskId)
                                }
                                return qsTr("Disk")
                            }
                        }
                    }
                }
                Item {
                    width: page.columnWidth(1)
                    height: parent.height
                    Label {
                        objectName: "diskSize"
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.NoWrap
                        textFormat: Text.PlainText
                        text: diskRow.offline ? "" : diskRow.capacity
                    }
                }
                Item {
                    width: page.columnWidth(2)
                    height: parent.height
                    LinkItem {
                        objectName: "smartDetailsLink"
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        visible: page.smartSupported && !diskRow.offline && diskRow.smartAvailable
                        text: qsTr("Details")
                        onClicked: popupLoader.setSource(page.smartStatusInfoUrl,
                                                         { "modelIndex": diskRow.sourceRow })
                    }
                    Label {
                        objectName: "smartNone"
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        visible: page.smartSupported && !diskRow.offline && !diskRow.smartAvailable
                        enabled: false
                        color: AppStyle.greyDisabled
                        text: "--"
                    }
                }
                Item {
                    width: page.columnWidth(3)
                    height: parent.height
                    Label {
                        objectName: "diskStatus"
                        x: 10
                        width: parent.width - 80
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: diskRow.offline ? AppStyle.redRegular : AppStyle.grey13
                        text: page.diskStatusText(diskRow.disk)
                    }
                }
            }

            LinkItem {
                objectName: "diskInfoLink"
                visible: diskRow.online
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Info")
                onClicked: showWizard(page.singlePDInfoWizardUrl, { "modelIndex": diskRow.sourceRow })
            }
        }
    }
}
