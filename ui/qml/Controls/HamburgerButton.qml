import QtQuick 2.15
import QtQuick.Window 2.15
import com.nolva 2.9
import "../Styles"
import "../Popups"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// The device menu of the screen header: names the current adapter, lists every adapter to choose
// from (matched by serial, never by row), rescans, and offers mute, identify and sleep per adapter
// in a sub-menu. Tab reaches the button, whose frame shows the keyboard focus; Space, Return and
// Enter open the menu, where Up and Down mark an entry, Return, Enter or Space choose it, Right
// opens the marked adapter's sub-menu (Left or Escape close it again) and Escape closes the menu.
// After a choice by keys the rebuilt screen's menu has the focus.
Item {
    id: control

    property var currentAdapterItem: AdapterListModel.currentItem
    property bool oneOrMoreAdapterConnected: AdapterListModel.count > 0
    property int visibleRowContentSpacing: 10
    readonly property real visibleRowContentWidth: visibleRow.width
    property int borderWidth: 1

    // How long a sleep request waits before the whole state is read again (ms).
    property int sleepRefreshDelay: 3000
    readonly property string sleepWarningUrl: "qrc:///qml/Wizards/Warnings/SleepModeWarning.qml"

    // The adapter under the mouse in the menu: {serial, description, supportMute, supportIdentify,
    // supportLowPowerMode, supportOEMCommandImmediatelyExecuting}, or null.
    property var hoveredAdapter: null
    property Item hoveredEntry: null

    readonly property alias menu: menuDropDown
    // Where the menu's balloon begins in the window, measured as it opens: the menu never reaches
    // past the window's bottom, its list scrolls instead.
    property real menuTop: 0
    readonly property alias subMenu: featureDropDown
    // The entry the arrow keys marked, by serial so that the mark stays on its adapter as entries
    // come and go ("" for none), or "Scan for new devices"; its row (adapterEntries.count for the
    // scan entry, -1 for none); and the marked entry of the sub-menu (an index into its shown
    // ones).
    property string markedSerial: ""
    property bool scanMarked: false
    readonly property int keyIndex: {
        if (scanMarked)
            return adapterEntries.count;
        for (var i = 0; i < adapterEntries.count; ++i) {
            var entry = adapterEntries.itemAt(i);
            if (entry && markedSerial !== "" && entry.serial === markedSerial)
                return i;
        }
        return -1;
    }
    property int featureKeyIndex: -1

    function closeMenus() {
        if (featureDropDown.showing)
            featureDropDown.close();
        if (menuDropDown.showing)
            menuDropDown.close();
    }

    function toggleMenu() {
        if (menuDropDown.showing) {
            closeMenus();
            return;
        }
        // Entries added while the menu was closed are placed at the next polish: place them now,
        // so that the menu is sized and placed for them and does not move once shown.
        menuColumn.forceLayout();
        var arrowBox = arrow.mapToItem(null, 0, 0, arrow.width, arrow.height);
        menuTop = arrowBox.y + arrowBox.height;
        menuDropDown.open(arrow, menuHOffset(), 0);
        menuDropDown.forceActiveFocus();
    }

    function openByKeyboard() {
        if (menuDropDown.showing)
            return;
        toggleMenu();
        var row = 0;
        for (var i = 0; i < adapterEntries.count; ++i) {
            var entry = adapterEntries.itemAt(i);
            if (entry && entry.selected)
                row = i;
        }
        mark(row);
    }

    function mark(row) {
        scanMarked = row >= adapterEntries.count;
        var entry = scanMarked ? null : adapterEntries.itemAt(row);
        markedSerial = entry ? entry.serial : "";
        showEntry(row);
    }

    function clearMark() {
        markedSerial = "";
        scanMarked = false;
    }

    function markedEntry() {
        if (keyIndex < 0)
            return null;
        return keyIndex < adapterEntries.count ? adapterEntries.itemAt(keyIndex) : scanEntry;
    }

    function showEntry(index) {
        var entry = index < adapterEntries.count ? adapterEntries.itemAt(index) : scanEntry;
        if (!entry)
            return;
        if (entry.y < menuList.contentY)
            menuList.contentY = entry.y;
        else if (entry.y + entry.height > menuList.contentY + menuList.height)
            menuList.contentY = entry.y + entry.height - menuList.height;
    }

    function moveMark(step) {
        mark(Math.max(0, Math.min(adapterEntries.count, keyIndex + step)));
    }

    // A choice builds the screen anew, this menu with it: the rebuilt screen's menu takes the
    // focus, with its frame, so that a keyboard user goes on from where they chose.
    function chooseMarked() {
        var window = typeof mainApplicationWindow !== "undefined" ? mainApplicationWindow : null;
        if (scanMarked)
            scanForNewDevices();
        else if (keyIndex >= 0)
            selectAdapter(keyIndex);
        else
            return;
        var screen = window && window.screenLoader ? window.screenLoader.item : null;
        var rebuilt = screen ? screen.deviceMenuButton : null;
        if (!rebuilt)
            return;
        FocusNavigation.beginMove();
        rebuilt.forceActiveFocus(Qt.TabFocusReason);
        FocusNavigation.endMove();
    }

    function openMarkedSubMenu() {
        var entry = markedEntry();
        if (!entry || entry === scanEntry || !entry.features)
            return;
        setHoveredAdapter(entry.adapter, entry);
        subMenuTimer.stop();
        featureDropDown.open(entry, 1, 0);
        featureKeyIndex = 0;
    }

    function chooseMarkedFeature() {
        var entry = featureColumn.shown[featureKeyIndex];
        if (entry)
            entry.clicked();
    }

    function menuAnchor(menuWidth) {
        if (visibleRow.width >= menuWidth)
            return Item.BottomRight;
        if (visibleRow.width >= menuWidth / 2)
            return Item.Bottom;
        return Item.BottomLeft;
    }

    function menuHOffset() {
        if (menuDropDown.anchor === Item.BottomLeft)
            return -12;
        if (menuDropDown.anchor === Item.BottomRight)
            return 12;
        return 0;
    }

    function hasFeatures(adapter) {
        return !!adapter && !adapter.lowPowerMode
                && (adapter.supportMute || adapter.supportIdentify || adapter.supportLowPowerMode);
    }

    function setHoveredAdapter(adapter, entry) {
        if (hoveredAdapter && (!adapter || hoveredAdapter.serial !== adapter.serial)
                && featureDropDown.showing)
            featureDropDown.close();
        hoveredEntry = entry;
        if (!adapter) {
            hoveredAdapter = null;
            subMenuTimer.stop();
            return;
        }
        hoveredAdapter = {
            "serial": adapter.serial,
            "description": adapter.subDeviceDescription,
            "supportMute": adapter.supportMute,
            "supportIdentify": adapter.supportIdentify,
            "supportLowPowerMode": adapter.supportLowPowerMode,
            "supportOEMCommandImmediatelyExecuting": adapter.supportOEMCommandImmediatelyExecuting
        };
        if (hasFeatures(adapter))
            subMenuTimer.restart();
        else
            subMenuTimer.stop();
    }

    // Sends an OEM user request to the adapter with this serial and refreshes. A low-power request
    // to an adapter that does not act at once refreshes the adapter list now and everything after
    // sleepRefreshDelay, when the enclosure has gone to sleep.
    function sendUserRequest(serial, oemId, oemValue, executesImmediately) {
        oemCommand.oemType = EnumTypes.OEM_UserRequest;
        oemCommand.oemID = oemId;
        oemCommand.oemValue = oemValue;
        App.hardExecCommand(oemCommand, serial);
        NotificationReceiver.fetchAllEvents();
        if (oemValue === EnumTypes.OEMValue_UserReqLowPower && !executesImmediately) {
            AdapterListModel.fetchAll();
            sleepRefreshTimer.restart();
        } else {
            App.fetchAll();
        }
    }

    function mute(adapter) {
        closeMenus();
        sendUserRequest(adapter.serial, 0, EnumTypes.OEMValue_UserReqBuzzOff,
                        adapter.supportOEMCommandImmediatelyExecuting);
    }

    function identify(adapter) {
        closeMenus();
        sendUserRequest(adapter.serial, 1, EnumTypes.OEMValue_UserReqIdentify,
                        adapter.supportOEMCommandImmediatelyExecuting);
    }

    function sleep(adapter) {
        closeMenus();
        var serial = adapter.serial;
        showWizard(sleepWarningUrl, {
                       "adapterDescription": adapter.description,
                       "callback": function () {
                           control.sendUserRequest(serial, 0, EnumTypes.OEMValue_UserReqLowPower,
                                                   false);
                       }
                   });
    }

    function scanForNewDevices() {
        closeMenus();
        App.fetchAll();
        resetScreenIndex();
    }

    function selectAdapter(row) {
        closeMenus();
        AdapterListModel.extendItem(row);
        resetScreenIndex();
    }

    enabled: oneOrMoreAdapterConnected
    implicitWidth: visibleRow.implicitWidth
    implicitHeight: visibleRow.implicitHeight
    activeFocusOnTab: true

    Keys.onPressed: {
        FocusNavigation.noteKey(event);
        if (event.isAutoRepeat)
            return;
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true;
            openByKeyboard();
        }
    }

    FocusFrame {
        target: visibleRow
        focusOwner: control
    }

    onEnabledChanged: {
        if (!enabled)
            closeMenus();
    }
    Component.onDestruction: closeMenus()

    OEMCommand {
        id: oemCommand
        oemType: EnumTypes.OEM_UserRequest
    }

    DelayTimer {
        id: sleepRefreshTimer
        timeout: control.sleepRefreshDelay
        callback: function () {
            NotificationReceiver.fetchAllEvents();
            App.fetchAll();
            resetScreenIndex();
        }
    }

    Timer {
        id: subMenuTimer
        interval: 250
        repeat: false
        // Opened by the pointer, the sub-menu leaves the keys where they were: a pointer that
        // rests on an entry does not take them from a keyboard user, whose Right opens it with
        // the keys.
        onTriggered: {
            var entry = control.hoveredEntry;
            if (!entry || !entry.hovered || !menuDropDown.showing)
                return;
            var keysInMenu = menuDropDown.activeFocus;
            featureDropDown.open(entry, 1, 0);
            if (keysInMenu)
                menuDropDown.forceActiveFocus();
        }
    }

    Row {
        id: visibleRow

        spacing: control.visibleRowContentSpacing

        Text {
            id: nameText
            objectName: "deviceMenuName"
            anchors.verticalCenter: parent.verticalCenter
            // Until the device layer is ready a family may still list an enclosure: no name
            // then, rather than "No Device".
            text: control.currentAdapterItem ? control.currentAdapterItem.subDeviceCurrentName
                                             : App.deviceLayerReady ? qsTr("No Device") : ""
            font.family: AppFonts.latoBlack
            font.weight: Font.Black
            font.pixelSize: 26
            color: control.oneOrMoreAdapterConnected ? AppStyle.headerTextColor
                                                     : AppStyle.greyRegular
        }

        Image {
            id: arrow
            objectName: "deviceMenuArrow"
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            source: AppStyle.rightGreyIcon
            sourceSize: Qt.size(20, 20)
            rotation: 90
            visible: control.oneOrMoreAdapterConnected
        }
    }

    MouseArea {
        objectName: "deviceMenuButton"
        anchors.fill: visibleRow
        cursorShape: Qt.PointingHandCursor
        onClicked: control.toggleMenu()
    }

    DropDown {
        id: menuDropDown
        objectName: "deviceMenu"

        readonly property real windowHeight: rootItem ? rootItem.height
                                                      : (control.Window.window
                                                         ? control.Window.window.height : 0)

        // The anchor follows the menu's width also while it shows, as entries come and go; the
        // menu is then placed again under the arrow instead of closing.
        anchor: control.menuAnchor(implicitWidth)
        closeOnAnchorChange: false
        triangleHOffset: anchor === Item.Bottom ? 0 : 10
        animationEnabled: true
        implicitWidth: menuColumn.width + 2 * control.borderWidth
        implicitHeight: Math.max(0, Math.min(windowHeight - control.menuTop - 16,
                                             menuColumn.height + 10 + 2 * control.borderWidth))

        onAnchorChanged: {
            savedOffsetX = control.menuHOffset();
            if (showing)
                place();
        }
        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_Escape:
                control.closeMenus();
                break;
            case Qt.Key_Up:
                control.moveMark(-1);
                break;
            case Qt.Key_Down:
                control.moveMark(1);
                break;
            case Qt.Key_Right:
                control.openMarkedSubMenu();
                break;
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space:
                control.chooseMarked();
                break;
            default:
                return;
            }
            event.accepted = true;
        }

        onClosed: {
            control.clearMark();
            control.setHoveredAdapter(null, null);
            if (featureDropDown.showing)
                featureDropDown.close();
        }

        Flickable {
            id: menuList
            objectName: "deviceMenuList"

            x: control.borderWidth
            y: control.borderWidth
            width: menuColumn.width
            height: parent.height - 2 * control.borderWidth
            contentWidth: width
            contentHeight: menuColumn.height
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            clip: true

            Column {
                id: menuColumn

                // Bumped when an entry's natural width changes, so that entryWidth follows.
                property int widthRevision: 0
                readonly property real entryWidth: {
                    void (widthRevision);
                    var widest = Math.max(AppStyle.popupItemWidth, scanEntry.implicitWidth);
                    for (var i = 0; i < adapterEntries.count; ++i) {
                        var entry = adapterEntries.itemAt(i);
                        if (entry)
                            widest = Math.max(widest, entry.implicitWidth);
                    }
                    return widest;
                }

                width: entryWidth

                Repeater {
                    id: adapterEntries
                    objectName: "deviceMenuEntries"

                    model: AdapterListModel

                    HamburgerSubMenuButton {
                        id: adapterEntry

                        objectName: "deviceMenuEntry"
                        readonly property string serial: model.serial
                        readonly property var adapter: model
                        readonly property bool features: control.hasFeatures(model)

                        width: menuColumn.entryWidth
                        text: model.subDeviceCurrentNamePostfix > 1
                              ? model.subDeviceCurrentName
                                + " (%1)".arg(model.subDeviceCurrentNamePostfix)
                              : model.subDeviceCurrentName
                        iconSource: AppStyle.arraySimpleIcon
                        overlayColor: AppStyle.grey40
                        selected: !!control.currentAdapterItem
                                  && control.currentAdapterItem.serial === model.serial
                        isFirst: index === 0
                        marked: control.markedSerial !== "" && control.markedSerial === model.serial
                        subMenuArrowVisible: features
                        subMenuShowing: featureDropDown.showing && !!control.hoveredAdapter
                                        && control.hoveredAdapter.serial === model.serial

                        onImplicitWidthChanged: menuColumn.widthRevision += 1
                        onHoveredChanged: {
                            if (hovered)
                                control.setHoveredAdapter(model, adapterEntry);
                        }
                        onFeaturesChanged: {
                            if (!features && subMenuShowing)
                                featureDropDown.close();
                        }
                        onClicked: control.selectAdapter(index)
                    }
                }

                Item {
                    width: menuColumn.entryWidth
                    height: 1
                    visible: adapterEntries.count > 0

                    Rectangle {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        color: AppStyle.greyDisabled
                    }
                }

                HamburgerMenuButton {
                    id: scanEntry
                    objectName: "deviceMenuScan"
                    width: menuColumn.entryWidth
                    text: qsTr("Scan for new devices")
                    iconSource: AppStyle.rescanIcon
                    isFirst: adapterEntries.count === 0
                    isLast: true
                    marked: control.scanMarked
                    onHoveredChanged: {
                        if (hovered)
                            control.setHoveredAdapter(null, null);
                    }
                    onClicked: control.scanForNewDevices()
                }
            }
        }

        ScrollBar {
            target: menuList
            visible: menuList.interactive
        }
    }

    DropDown {
        id: featureDropDown
        objectName: "deviceSubMenu"

        anchor: Item.Left
        passOutsidePress: true

        Keys.onPressed: {
            var count = featureColumn.shown.length;
            switch (event.key) {
            case Qt.Key_Escape:
            case Qt.Key_Left:
                featureDropDown.close();
                break;
            case Qt.Key_Up:
                control.featureKeyIndex = Math.max(0, control.featureKeyIndex - 1);
                break;
            case Qt.Key_Down:
                control.featureKeyIndex = Math.min(count - 1, control.featureKeyIndex + 1);
                break;
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space:
                control.chooseMarkedFeature();
                break;
            default:
                return;
            }
            event.accepted = true;
        }
        onClosed: control.featureKeyIndex = -1
        implicitWidth: featureColumn.width + 10 + 2 * control.borderWidth
        // Summed from the shown entries rather than read from the column: while the sub-menu is
        // hidden the column does not hear of its entries being shown or hidden, so its height is
        // the last adapter's until the sub-menu has been drawn once, after it has been placed.
        implicitHeight: featureColumn.shown.reduce(function (sum, entry) {
            return sum + entry.implicitHeight;
        }, 0) + 2 * control.borderWidth

        Column {
            id: featureColumn

            readonly property var adapter: control.hoveredAdapter
            readonly property bool hasMute: !!adapter && adapter.supportMute
            readonly property bool hasIdentify: !!adapter && adapter.supportIdentify
            readonly property bool hasSleep: !!adapter && adapter.supportLowPowerMode
            // From the adapter, not from the entries' `visible`, which reads false while the
            // sub-menu is hidden.
            readonly property var shown: [hasMute ? muteEntry : null,
                                          hasIdentify ? identifyEntry : null,
                                          hasSleep ? sleepEntry : null].filter(
                                             function (entry) { return entry !== null; })

            x: control.borderWidth
            y: control.borderWidth
            width: Math.max(AppStyle.popupItemWidth, muteEntry.implicitWidth,
                            identifyEntry.implicitWidth, sleepEntry.implicitWidth)

            HamburgerMenuButton {
                id: muteEntry
                objectName: "deviceSubMenuMute"
                width: featureColumn.width
                text: qsTr("Mute on/off")
                iconSource: AppStyle.disableSoundIcon
                visible: featureColumn.hasMute
                isFirst: featureColumn.shown[0] === muteEntry
                isLast: featureColumn.shown[featureColumn.shown.length - 1] === muteEntry
                marked: featureColumn.shown[control.featureKeyIndex] === muteEntry
                onClicked: control.mute(featureColumn.adapter)
            }

            HamburgerMenuButton {
                id: identifyEntry
                objectName: "deviceSubMenuIdentify"
                width: featureColumn.width
                text: qsTr("Identify")
                iconSource: AppStyle.identifyIcon
                visible: featureColumn.hasIdentify
                isFirst: featureColumn.shown[0] === identifyEntry
                isLast: featureColumn.shown[featureColumn.shown.length - 1] === identifyEntry
                marked: featureColumn.shown[control.featureKeyIndex] === identifyEntry
                onClicked: control.identify(featureColumn.adapter)
            }

            HamburgerMenuButton {
                id: sleepEntry
                objectName: "deviceSubMenuSleep"
                width: featureColumn.width
                text: qsTr("Sleep")
                iconSource: AppStyle.shutdownIcon
                visible: featureColumn.hasSleep
                isFirst: featureColumn.shown[0] === sleepEntry
                isLast: featureColumn.shown[featureColumn.shown.length - 1] === sleepEntry
                marked: featureColumn.shown[control.featureKeyIndex] === sleepEntry
                onClicked: control.sleep(featureColumn.adapter)
            }
        }
    }
}
