import QtQuick 2.15
import QtQuick.Window 2.15
import com.nolva 2.9
import "Controls"
import "Styles"
import "ViewSettings"
import "Utils/Navigation.js" as Navigation
import "Utils/FocusNavigation.js" as FocusNavigation

// The navigation column of the main screen. It decides what the page slot (`pageLoader`) shows:
// the overview page that fits the current adapter, the page of one array or disk, or a management
// page. Pages and wizards navigate through the open… functions, reaching this item through the
// root window's `sidebar`. Every function does nothing while there is no page slot.
Flickable {
    id: sidebarRoot

    property Loader pageLoader: null

    // The `modelIndex` handed to the page shown (-1 for pages without one), and a count of page
    // loads: a page is loaded only when it must be.
    property int shownModelIndex: -1
    property int pageLoadCount: 0

    readonly property string shownSource: pageLoader ? String(pageLoader.source) : ""
    readonly property Item shownPage: pageLoader ? pageLoader.item : null

    readonly property var currentAdapter: AdapterListModel.currentItem
    readonly property bool adapterConnected: AdapterListModel.count > 0
    readonly property bool twoBayDevice: ViewSettings.is2tarnDevice
    readonly property bool lowPowerMode: currentAdapter ? currentAdapter.lowPowerMode : false
    readonly property bool encrypted: currentAdapter ? currentAdapter.encrypted : false
    // Bound to the update checker; writable so that a test can put the sidebar in that state.
    property bool firmwareOutOfDate: ActualVersionHelper.raidFirmwareOutOfDate
                                              || ActualVersionHelper.systemFirmwareOutOfDate
    readonly property int arrayCount: PackageVDListModel.count
    readonly property bool arraysRead: PackageVDListModel.readable
    readonly property bool disksRead: PDListModel.readable
    readonly property bool diskGroupsShown: adapterConnected && !twoBayDevice && !firmwareOutOfDate

    readonly property alias arraysGroup: arraysGroupItem
    readonly property alias globalSparesGroup: globalSparesGroupItem
    readonly property alias availableDisksGroup: availableDisksGroupItem
    readonly property alias managementGroup: managementGroupItem

    function overviewState() {
        return {
            "adapterCount": AdapterListModel.count,
            "encrypted": encrypted,
            "lowPowerMode": lowPowerMode,
            "firmwareOutOfDate": firmwareOutOfDate,
            "arrayCount": arrayCount,
            "arraysRead": arraysRead
        };
    }

    // Whether a control of the page shown has the keyboard and shows its focus frame.
    function keyboardInPage() {
        var page = pageLoader.item;
        var window = pageLoader.Window.window;
        var focused = window ? window.activeFocusItem : null;
        if (!page || !focused || !FocusNavigation.within(focused, page))
            return false;
        var look = function (node) {
            if (node.objectName === "focusFrame" && node.visible)
                return true;
            for (var i = 0; i < node.children.length; ++i) {
                if (look(node.children[i]))
                    return true;
            }
            return false;
        };
        return look(page);
    }

    // Gives the keyboard, as a move by keys, to the first control of the page shown other than a
    // text field (where the next key would edit the text).
    function focusPageStart() {
        var page = pageLoader.item;
        if (!page)
            return;
        var item = page.nextItemInFocusChain(true);
        for (var steps = 0; item && item !== page && steps < 2000; ++steps) {
            if (FocusNavigation.within(item, page) && item.visible && item.enabled
                    && item.cursorPosition === undefined) {
                FocusNavigation.beginMove();
                item.forceActiveFocus(Qt.TabFocusReason);
                FocusNavigation.endMove();
                return;
            }
            item = item.nextItemInFocusChain(true);
        }
    }

    // A page left by keys from one of its own controls (the Overview's array name) hands the
    // keyboard to the first control of the page that replaces it, so that the frame never
    // vanishes with the page.
    function load(url, modelIndex) {
        var handOver = keyboardInPage();
        pageLoader.source = "";
        shownModelIndex = modelIndex === undefined ? -1 : modelIndex;
        if (modelIndex === undefined)
            pageLoader.setSource(url);
        else
            pageLoader.setSource(url, { "modelIndex": modelIndex });
        pageLoadCount += 1;
        if (handOver)
            focusPageStart();
    }

    function openPage(url, modelIndex, force) {
        if (!pageLoader)
            return;
        if (Navigation.mustLoad(shownSource, shownModelIndex, url, modelIndex, force))
            load(url, modelIndex);
    }

    function openPageOverview() {
        if (!pageLoader)
            return;
        var url = Navigation.overviewPage(overviewState());
        if (shownSource !== url)
            load(url);
    }

    function openPageArray(index, forceReOpenPage) {
        if (!pageLoader)
            return;
        arraysGroupItem.expanded = true;
        openPage(Navigation.pageArray, index, forceReOpenPage === true);
    }

    function openPageGlobalSpare(index, forceReOpenPage) {
        if (!pageLoader)
            return;
        globalSparesGroupItem.expanded = true;
        openPage(Navigation.pageDisk, index, forceReOpenPage === true);
    }

    function openPageAssignedDisk(index, forceReOpenPage) {
        if (!pageLoader)
            return;
        arraysGroupItem.expanded = true;
        openPage(Navigation.pageDisk, index, forceReOpenPage === true);
    }

    function openPageFreeDisk(index, forceReOpenPage) {
        if (!pageLoader)
            return;
        availableDisksGroupItem.expanded = true;
        openPage(Navigation.pageDisk, index, forceReOpenPage === true);
    }

    function openManagementPage(index, forceReOpenPage) {
        if (!pageLoader)
            return;
        var url = Navigation.managementPage(index);
        if (url === "") {
            LogUI.warn("Can't determine managementSidebarButtonComponent index and page loader source!");
            return;
        }
        managementGroupItem.expanded = true;
        openPage(url, undefined, forceReOpenPage === true);
        scrollToEnd();
    }

    function openPageDeviceSettings(forceReOpenPage) {
        openManagementPage(0, forceReOpenPage);
    }

    function openPageApplicationSettings(forceReOpenPage) {
        openManagementPage(1, forceReOpenPage);
    }

    function openPageNotification(forceReOpenPage) {
        openManagementPage(2, forceReOpenPage);
    }

    function openPageUpdates(forceReOpenPage) {
        openManagementPage(3, forceReOpenPage);
    }

    function scrollToEnd() {
        contentY = Math.max(0, contentHeight - height);
    }

    // Scrolls the entry with the keyboard focus into view, when one of the column's has it.
    function showFocusedEntry() {
        var focused = Window.activeFocusItem;
        var inside = false;
        for (var up = focused; up && !inside; up = up.parent)
            inside = up === column;
        if (!inside || !interactive)
            return;
        var top = focused.mapToItem(column, 0, 0).y;
        if (top < contentY)
            contentY = Math.max(0, top);
        else if (top + focused.height > contentY + height)
            contentY = Math.min(top + focused.height - height, contentHeight - height);
    }

    function arraySelected(id) {
        return shownSource === Navigation.pageArray && shownPage !== null
                && !!shownPage.currentPackageVDItem && shownPage.currentPackageVDItem.id === id;
    }

    function diskSelected(id) {
        return shownSource === Navigation.pageDisk && shownPage !== null
                && !!shownPage.currentPDItem && shownPage.currentPDItem.id === id;
    }

    // The entries fill the column's width, which the positioner reports as its implicit width.
    implicitWidth: {
        var widest = 0;
        for (var i = 0; i < column.children.length; ++i) {
            var entry = column.children[i];
            if (entry.visible)
                widest = Math.max(widest, entry.implicitWidth);
        }
        return widest;
    }
    contentWidth: width
    contentHeight: column.implicitHeight
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    clip: true

    // The overview is chosen again whatever page is shown: a created or deleted array, another
    // adapter or a change of its state brings the user back to the overview.
    onArrayCountChanged: openPageOverview()
    onArraysReadChanged: openPageOverview()
    onDisksReadChanged: {
        if (!disksRead && shownSource === Navigation.pageDisk)
            openPageOverview();
    }
    onEncryptedChanged: openPageOverview()
    onLowPowerModeChanged: openPageOverview()
    onFirmwareOutOfDateChanged: openPageOverview()

    Connections {
        target: AdapterListModel
        function onNewAdapterSelected() {
            sidebarRoot.openPageOverview();
        }
    }

    Connections {
        target: sidebarRoot.Window.window
        function onActiveFocusItemChanged() {
            sidebarRoot.showFocusedEntry();
        }
    }

    Component.onCompleted: {
        if (typeof mainApplicationWindow !== "undefined" && mainApplicationWindow)
            mainApplicationWindow.sidebar = sidebarRoot;
        openPageOverview();
    }

    Column {
        id: column

        width: sidebarRoot.width
        spacing: 8

        SidebarButton {
            objectName: "sidebarArrayButton"
            width: parent.width
            visible: sidebarRoot.twoBayDevice
            caption: PackageVDListModel.currentItem ? PackageVDListModel.currentItem.name : "Array"
            iconSource: AppStyle.driveIcon
            selected: Navigation.isOverviewPage(sidebarRoot.shownSource)
                      || sidebarRoot.shownSource === Navigation.pageArray
            onClicked: sidebarRoot.openPageOverview()
        }

        SidebarButton {
            objectName: "sidebarOverviewButton"
            width: parent.width
            visible: !sidebarRoot.twoBayDevice
            caption: qsTr("OVERVIEW")
            iconSource: AppStyle.sidebarOverviewIcon
            selected: Navigation.isOverviewPage(sidebarRoot.shownSource)
            onClicked: sidebarRoot.openPageOverview()
        }

        HorizontalLine {
            x: 20
            width: parent.width - 40
        }

        SidebarGroupItem {
            id: arraysGroupItem

            objectName: "sidebarArraysGroup"
            width: parent.width
            visible: sidebarRoot.diskGroupsShown
            headerCaption: qsTr("ARRAYS")
            notRead: !sidebarRoot.arraysRead
            contentModel: PackageVDListModel
            delegate: SidebarGroupItemSelectable {
                id: arrayRow

                readonly property var arrayId: model.id
                readonly property int row: index

                objectName: "sidebarArrayRow" + index
                width: parent ? parent.width : implicitWidth
                caption: model.name
                iconSource: AppStyle.arraySimpleIcon
                selected: sidebarRoot.arraySelected(arrayId)
                onClicked: sidebarRoot.openPageArray(row)
                contentModel: ArrayTemplatePDFilterProxyModel {
                    id: arrayDisks
                    packageVDID: model.id
                    targetDisks: model.targetDisks
                    disks: model.disks
                    spareDisks: model.spareDisks
                }
                // Disk rows have a role "model" (the disk's model name): roles are read by name.
                delegate: SidebarButton {
                    readonly property var diskId: { void (serial); return arrayDisks.get(index, "id"); }

                    objectName: "sidebarArrayDisk" + diskId
                    width: parent ? parent.width : implicitWidth
                    // A member of the array that has gone offline is no longer assigned, but no spare.
                    caption: isAssigned || arrayDisks.disks.indexOf(diskId) >= 0
                             ? qsTr("Disk %1").arg(diskId) : qsTr("Disk %1 (spare)").arg(diskId)
                    iconSource: AppStyle.driveIcon
                    selected: sidebarRoot.diskSelected(diskId)
                    onSelectedChanged: {
                        if (selected)
                            arrayRow.expanded = true;
                    }
                    onClicked: sidebarRoot.openPageAssignedDisk(arrayDisks.mapToSource(index))
                }
            }
        }

        HorizontalLine {
            x: 20
            width: parent.width - 40
            visible: arraysGroupItem.visible
        }

        SidebarGroupItem {
            id: globalSparesGroupItem

            objectName: "sidebarGlobalSpareGroup"
            width: parent.width
            visible: sidebarRoot.diskGroupsShown
            headerCaption: globalSpares.count > 1 ? qsTr("GLOBAL SPARES") : qsTr("GLOBAL SPARE")
            notRead: !sidebarRoot.disksRead
            contentModel: GlobalSpareProxyModel {
                id: globalSpares
            }
            delegate: SidebarButton {
                readonly property var diskId: { void (serial); return globalSpares.get(index, "id"); }

                objectName: "sidebarGlobalSpare" + diskId
                width: parent ? parent.width : implicitWidth
                caption: qsTr("Disk %1").arg(diskId)
                iconSource: AppStyle.spareIcon
                selected: sidebarRoot.diskSelected(diskId)
                onClicked: sidebarRoot.openPageGlobalSpare(globalSpares.mapToSource(index))
            }
        }

        HorizontalLine {
            x: 20
            width: parent.width - 40
            visible: globalSparesGroupItem.visible
        }

        SidebarGroupItem {
            id: availableDisksGroupItem

            objectName: "sidebarAvailableDisksGroup"
            width: parent.width
            visible: sidebarRoot.diskGroupsShown
            headerCaption: qsTr("AVAILABLE DISKS")
            notRead: !sidebarRoot.disksRead
            contentModel: FreePDFilterProxyModel {
                id: freeDisks
            }
            delegate: SidebarButton {
                readonly property var diskId: { void (serial); return freeDisks.get(index, "id"); }

                objectName: "sidebarFreeDisk" + diskId
                width: parent ? parent.width : implicitWidth
                caption: qsTr("Disk %1").arg(diskId)
                iconSource: AppStyle.driveIcon
                selected: sidebarRoot.diskSelected(diskId)
                onClicked: sidebarRoot.openPageFreeDisk(freeDisks.mapToSource(index))
            }
        }

        HorizontalLine {
            x: 20
            width: parent.width - 40
            visible: availableDisksGroupItem.visible
        }

        SidebarGroupItem {
            id: managementGroupItem

            objectName: "sidebarManagementGroup"
            width: parent.width
            expanded: true
            headerCaption: qsTr("MANAGEMENT")
            contentModel: [qsTr("Device settings"), qsTr("App settings"), qsTr("Notifications"),
                           qsTr("Updates")]
            delegate: SidebarButton {
                objectName: "sidebarManagementItem" + index
                width: parent ? parent.width : implicitWidth
                visible: Navigation.managementItemShown(index, sidebarRoot.adapterConnected,
                                                        sidebarRoot.firmwareOutOfDate)
                caption: modelData
                iconSource: AppStyle.sidebarManagementIcons[index]
                selected: sidebarRoot.shownSource === Navigation.managementPage(index)
                onClicked: sidebarRoot.openManagementPage(index)
            }
        }

        HorizontalLine {
            x: 20
            width: parent.width - 40
        }
    }
}
