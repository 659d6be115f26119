import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 1.4 as QQC1
import Qt.labs.settings 1.0
import com.nolva 2.9
import "Styles"
import "Utils"
import "Utils/FocusNavigation.js" as FocusNavigation

// The root window. It owns the four stacked slots in which screens, wizards and popups are shown
// (screen, wizard, popup with its queue, top popup) and the functions through which every page,
// control and wizard opens them by name. It runs the interface's start-up, the deferred start-up
// checks and the window-wide reactions to adapters arriving and leaving.
QQC1.ApplicationWindow {
    id: window

    readonly property var mainApplicationWindow: window
    readonly property alias screenLoader: screenSlot
    readonly property alias wizardLoader: wizardSlot
    readonly property alias popupLoader: popupSlot
    readonly property alias topPopupLoader: topPopupSlot
    // The main screen's page slot, where the screen shown has one.
    readonly property Item pageSlot: screenSlot.item && screenSlot.item.pageLoader ? screenSlot.item.pageLoader : null
    property var sidebar: null
    property QtObject messenger: QtObject {
        signal noMoreNewEvents
    }
    // The bell's count of new events: held here, it outlives every rebuild of the screen.
    readonly property alias newEventsCounter: eventsCounter
    property int postponePopupsTime: 4000
    readonly property bool mailServerIsEnabled: App.notificationSender ? App.notificationSender.enabled : false
    property bool isFetchEventIntervalSet: false

    readonly property string mailServerUnreachableUrl: "qrc:///qml/Wizards/Warnings/MailServerUnreachable.qml"
    readonly property string needPermissionsUrl: "qrc:///qml/Wizards/Warnings/NeedPermissions.qml"
    readonly property string choiceNotSavedUrl: "qrc:///qml/Wizards/Warnings/ChoiceNotSaved.qml"
    readonly property string notDoneOnTwinUrl: "qrc:///qml/Wizards/Warnings/NotDoneOnTwin.qml"
    readonly property string updateAvailableUrl: "qrc:///qml/Wizards/Update/UpdateAvailableWizard.qml"
    readonly property string uploadProgressUrl: "qrc:///qml/Wizards/Update/UploadRAIDFirmwareWizard.qml"
    readonly property string updateInProgressUrl: "qrc:///qml/Wizards/Update/UpdateInProgressWizard.qml"
    // Writable so that a test can stand a notice of its own in for it.
    property string newDeviceDetectedUrl: "qrc:///qml/Wizards/NewDeviceDetected/NewDeviceDetected.qml"
    readonly property string screenIndexUrl: "qrc:///qml/ScreenIndex.qml"
    readonly property string screenLoginUrl: "qrc:///qml/ScreenLogin.qml"
    readonly property string formattingStoragePopupUrl: "qrc:///qml/Wizards/FormattingStorage/FormattingStoragePopup.qml"

    readonly property alias authorizationModel: authorization
    readonly property alias settingsManager: settings
    readonly property alias deferredChecks: deferredChecksTimer

    function slotEmpty(slot) {
        return String(slot.source) === "" && !slot.sourceComponent;
    }

    function unload(slot) {
        slot.source = "";
        slot.sourceComponent = undefined;
    }

    function showWizard(url, props) {
        if (!url || String(url) === "") {
            LogUI.error("invalid wizard url");
            return;
        }
        unload(wizardSlot);
        wizardSlot.setSource(url, props === undefined || props === null ? {} : props);
    }

    function showTopLevelPopup(url, props) {
        if (!url || String(url) === "") {
            LogUI.error("invalid popup url");
            return;
        }
        unload(topPopupSlot);
        topPopupSlot.setSource(url, props === undefined || props === null ? {} : props);
    }

    function closeTopLevelPopup() {
        unload(topPopupSlot);
    }

    // Empties popup, wizard and screen slots (the popup queue stays) and shows url; showing the
    // main screen restarts the deferred start-up checks.
    function changeScreen(url) {
        unload(popupSlot);
        unload(wizardSlot);
        unload(screenSlot);
        screenSlot.source = url;
        if (String(url) === screenIndexUrl)
            deferredChecksTimer.restart();
    }

    function firstScreenUrl() {
        return loginWizardRequired() ? screenLoginUrl : screenIndexUrl;
    }

    // Whether a focus frame shows under `item`: only the control with the keyboard shows one, once
    // the keyboard reached it by keys.
    function framedIn(item) {
        if (!item)
            return false;
        if (item.objectName === "focusFrame" && item.visible)
            return true;
        for (var i = 0; i < item.children.length; ++i) {
            if (framedIn(item.children[i]))
                return true;
        }
        return false;
    }

    // Rebuilds the screen for the current adapter. While the new-device notice is shown the
    // rebuild waits for it: the notice calls this again when it closes. Where the user works by
    // keys (`byKeys`, or a control of the old screen shows its focus frame), the new screen's
    // first control takes the focus with its frame, as Tab would, unless the new screen gave the
    // focus to one of its controls itself.
    function resetScreenIndex(byKeys) {
        if (String(popupSlot.source) === newDeviceDetectedUrl && popupSlot.item) {
            popupSlot.item.forceResetScreenIndex = true;
            return;
        }
        byKeys = byKeys === true || framedIn(screenSlot.item);
        unload(popupSlot);
        unload(wizardSlot);
        unload(screenSlot);
        screenSlot.source = firstScreenUrl();
        var landed = window.activeFocusItem;
        if (!byKeys || !screenSlot.item || (landed !== null && landed !== screenSlot.item
                                            && FocusNavigation.within(landed, screenSlot.item)))
            return;
        var first = FocusNavigation.firstControl(screenSlot.item);
        if (!first)
            return;
        FocusNavigation.beginMove();
        first.forceActiveFocus(Qt.TabFocusReason);
        FocusNavigation.endMove();
    }

    function showMailServerUnreachablePopup() {
        if (!popupSlot.isInQueue(mailServerUnreachableUrl))
            popupSlot.showPopup(mailServerUnreachableUrl, {});
    }

    // Shows the one-way notice at url, with props where given, unless it is shown or waits in the
    // queue already.
    function showPopupOnce(url, props) {
        const shown = popupSlot.shownEntry !== null && String(popupSlot.shownEntry.url) === url;
        if (!shown && !popupSlot.isInQueue(url))
            popupSlot.showPopup(url, props || {});
    }

    // One notice at a time, however many choices the settings file refused meanwhile.
    function showChoiceNotSavedPopup() {
        showPopupOnce(choiceNotSavedUrl);
    }

    // One notice at a time, however many commands were refused meanwhile on twins or on held
    // enclosures; `held` picks the held enclosure's text.
    function showNotDoneOnTwinPopup(held) {
        showPopupOnce(notDoneOnTwinUrl, { "held": held === true });
    }

    function checkForMailServer() {
        if (mailServerIsEnabled)
            showMailServerUnreachablePopup();
    }

    function loginWizardRequired() {
        return authorization.isMacOS && !authorization.isCurrentUserAnAdmin && !authorization.authenticated;
    }

    function runDeferredChecks() {
        if (!slotEmpty(wizardSlot) || String(screenSlot.source) !== screenIndexUrl)
            return;
        ActualVersionHelper.checkNow();
        if (!ActualVersionHelper.raidManagerUpToDate)
            popupSlot.showPopup(updateAvailableUrl, { "itemName": "Nolva RAID Manager" });
        if (ActualVersionHelper.isOsVersionNeedRequestPermissions && settings.showRequestPermissionPopup)
            popupSlot.showPopup(needPermissionsUrl, {});
        checkForMailServer();
    }

    function onNewAdapterConnected(serial, description, alias) {
        popupSlot.showPopup(newDeviceDetectedUrl, {
                                "newDeviceSerial": serial,
                                "newDeviceDescription": description,
                                "newDeviceAlias": alias
                            });
    }

    // Whether the popup queue's entry (or the shown one) is the new-device notice of the adapter
    // with this serial.
    function isNewDeviceNoticeOf(entry, serial) {
        return !!entry && String(entry.url) === String(newDeviceDetectedUrl) && !!entry.props
                && entry.props.newDeviceSerial === serial;
    }

    // Whether a wizard or popup acts on no enclosure (see Controls/Wizard.qml).
    function outlivesEnclosureChange(item) {
        return !!item && item.outlivesEnclosureChange === true;
    }

    // An adapter that leaves takes with it what belonged to it, and nothing else: its new-device
    // notice, shown (closed as Cancel closes it, which then rebuilds the screen when a rebuild was
    // asked for while it showed) or waiting in the queue; and where it was the current adapter
    // (or none is current), the wizard and the popup shown for it, but not those that act on no
    // enclosure, such as another adapter's new-device notice. A popup closed so lets the queue go
    // on. An adapter that arrives in the same event read is announced by the adapter list's
    // refresh that follows, whatever left.
    function onNewEventFound(item) {
        if (!item || item.evtClass !== EnumTypes.EvtClass_INTERNAL_BRIDGE
                || item.code !== EventTypes.INTERNAL_BRIDGE_ADAPTER_PLUG_OUT)
            return;
        var serial = item.adapterSN;
        popupSlot.queue = popupSlot.queue.filter(function (entry) {
            return !isNewDeviceNoticeOf(entry, serial);
        });
        var current = AdapterListModel.currentItem;
        var wasCurrent = !current || current.serial === serial;
        if (wasCurrent && !slotEmpty(wizardSlot) && !outlivesEnclosureChange(wizardSlot.item))
            unload(wizardSlot);
        if (isNewDeviceNoticeOf(popupSlot.shownEntry, serial)) {
            var notice = popupSlot.item;
            if (notice && typeof notice.dismiss === "function")
                notice.dismiss();
            else
                popupSlot.closePopup();
        } else if (wasCurrent && !slotEmpty(popupSlot) && !outlivesEnclosureChange(popupSlot.item)) {
            popupSlot.closePopup();
        }
    }

    // Refuses to close the window while a firmware upload runs in the upload-progress wizard;
    // true when refused. The popup slot then shows "Update in progress" at once, ahead of the
    // queue; a notice it displaces goes back to the front of the queue.
    function refuseQuitDuringUpload() {
        var upload = wizardSlot.item;
        if (String(wizardSlot.source) !== uploadProgressUrl || !upload || !upload.uploadRunning)
            return false;
        if (String(popupSlot.source) !== updateInProgressUrl) {
            if (popupSlot.shownEntry)
                popupSlot.queue.unshift(popupSlot.shownEntry);
            unload(popupSlot);
            popupSlot.shownEntry = { "url": updateInProgressUrl, "props": {} };
            popupSlot.setSource(updateInProgressUrl, {});
        }
        return true;
    }

    // Refuses to close the window while the formatting notice is shown with active formatting
    // tasks; true when refused.
    function refuseQuitWhileFormatting() {
        if (String(topPopupSlot.source) !== formattingStoragePopupUrl || !topPopupSlot.item
                || DiskFormatter.activeTaskList.length === 0)
            return false;
        LogUI.info("Main: closing refused while formatting");
        return true;
    }

    // Why the last close was refused, a CloseProtocol refusal: NoReason when it was not. A later
    // copy of the program that asked for the close names the reason to its user.
    property int closeRefusal: CloseProtocol.NoReason

    onClosing: {
        closeRefusal = refuseQuitDuringUpload() ? CloseProtocol.Upload
                     : refuseQuitWhileFormatting() ? CloseProtocol.Formatting
                     : CloseProtocol.NoReason;
        if (closeRefusal !== CloseProtocol.NoReason)
            close.accepted = false;
    }

    title: "Nolva RAID Manager"
    width: AppStyle.applicationWindowDefaultWidth
    height: AppStyle.applicationWindowDefaultHeight
    minimumWidth: AppStyle.applicationWindowMinimumWidth
    minimumHeight: AppStyle.applicationWindowMinimumHeight
    visibility: App.visibilityMinimized ? Window.Minimized : Window.AutomaticVisibility
    visible: true

    // Enclosures found by the first fetch are no news: the notice is for those that come later.
    function listenForNewAdapters() {
        App.deviceLayerReadyChanged.disconnect(window.listenForNewAdapters);
        AdapterListModel.newAdapterConnected.connect(window.onNewAdapterConnected);
    }

    // The screen is shown at once; while the device layer is still being built the enclosures
    // appear as the first fetch, made once it is ready, reports them.
    Component.onCompleted: {
        App.init();
        if (App.deviceLayerReady)
            AdapterListModel.newAdapterConnected.connect(window.onNewAdapterConnected);
        else
            App.deviceLayerReadyChanged.connect(window.listenForNewAdapters);
        EventListModel.newEventFound.connect(window.onNewEventFound);
        changeScreen(firstScreenUrl());
        LogUI.info("Main: complete loading");
    }

    // Top-level keys of the program's settings file.
    Settings {
        property alias x: window.x
        property alias y: window.y
        property alias width: window.width
        property alias height: window.height
    }

    AuthorizationModel {
        id: authorization
    }

    NewEventsCounter {
        id: eventsCounter
        messenger: window.messenger
    }

    SettingsManager {
        id: settings
        onChoiceNotSaved: window.showChoiceNotSavedPopup()
    }

    Connections {
        target: App
        function onCommandNotDoneOnTwin(held) {
            window.showNotDoneOnTwinPopup(held);
        }
    }

    DelayTimer {
        id: deferredChecksTimer
        timeout: window.postponePopupsTime
        callback: window.runDeferredChecks
    }

    Loader {
        id: screenSlot
        objectName: "screenLoader"
        anchors.fill: parent
    }

    Loader {
        id: wizardSlot
        objectName: "wizardLoader"
        anchors.fill: parent

        readonly property SlotFocus focusReturn: SlotFocus {
            slot: wizardSlot
            pageSlot: window.pageSlot
            screenSlot: screenSlot
        }
    }

    // "Update in progress" answers a close refused while the upload ran: it goes once the upload
    // has ended, and the queue goes on.
    Connections {
        target: String(wizardSlot.source) === window.uploadProgressUrl ? wizardSlot.item : null
        ignoreUnknownSignals: true
        function onUploadRunningChanged() {
            if (!wizardSlot.item.uploadRunning && String(popupSlot.source) === window.updateInProgressUrl)
                popupSlot.closePopup();
        }
    }

    Loader {
        id: popupSlot

        // Pending entries {url, props}, front first; the shown one is no longer in the list but
        // in shownEntry until the slot is emptied.
        property var queue: []
        property var shownEntry: null

        function showPopup(url, props) {
            if (!url || String(url) === "") {
                LogUI.error("invalid popup url");
                return;
            }
            queue.push({ "url": url, "props": props === undefined || props === null ? {} : props });
            showNext();
        }

        function closePopup() {
            window.unload(popupSlot);
            showNext();
        }

        onSourceChanged: {
            if (window.slotEmpty(popupSlot))
                shownEntry = null;
        }

        function isInQueue(url) {
            for (var i = 0; i < queue.length; ++i) {
                if (String(queue[i].url) === String(url))
                    return true;
            }
            return false;
        }

        // Takes front entries while the slot is empty; an entry without a URL or a property map
        // is dropped.
        function showNext() {
            while (window.slotEmpty(popupSlot) && queue.length > 0) {
                var entry = queue.shift();
                if (entry.url && String(entry.url) !== "" && entry.props && typeof entry.props === "object") {
                    shownEntry = entry;
                    setSource(entry.url, entry.props);
                }
            }
        }

        objectName: "popupLoader"
        anchors.fill: parent

        readonly property SlotFocus focusReturn: SlotFocus {
            slot: popupSlot
            pageSlot: window.pageSlot
            screenSlot: screenSlot
        }
    }

    Loader {
        id: topPopupSlot
        objectName: "topPopupLoader"
        anchors.fill: parent

        readonly property SlotFocus focusReturn: SlotFocus {
            slot: topPopupSlot
            pageSlot: window.pageSlot
            screenSlot: screenSlot
        }
    }
}
