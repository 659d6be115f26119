import QtQuick 2.15
import "qrc:/qml/Utils"

// Stands in for the program's root window in Qt Quick tests. Controls, pages and wizards reach the
// root by name (`mainApplicationWindow`, `wizardLoader`, `popupLoader`, `showWizard`, ...); they
// find these names here when a test file uses HarnessRoot as its root object, or when they are
// loaded into one of its slots.
//
// The slots behave as the program's: `showWizard` replaces the wizard, the popup slot shows one
// entry of its queue at a time. Every call is also appended to `calls` as {name, args} so that a
// test can check what a control asked the root to do. `resetScreenIndex` and `changeScreen` are
// recorded only: there is no screen to rebuild here. The slots lie above whatever a test file
// declares inside HarnessRoot, as they lie above the screen in the program, and give the focus
// back as the program's do.
Item {
    id: root

    width: 1024
    height: 800

    readonly property Item mainApplicationWindow: root
    readonly property alias screenLoader: screenSlot
    readonly property alias wizardLoader: wizardSlot
    readonly property alias popupLoader: popupSlot
    readonly property alias topPopupLoader: topPopupSlot
    property var sidebar: null
    property QtObject messenger: QtObject {
        signal noMoreNewEvents
    }
    readonly property alias newEventsCounter: eventsCounter
    property int postponePopupsTime: 4000
    property bool mailServerIsEnabled: false
    property bool isFetchEventIntervalSet: false
    readonly property string mailServerUnreachableUrl: "qrc:///qml/Wizards/Warnings/MailServerUnreachable.qml"
    readonly property string needPermissionsUrl: "qrc:///qml/Wizards/Warnings/NeedPermissions.qml"

    // [{name, args}] in call order; `callCount` rises with each entry so tests can wait on it.
    property var calls: []
    property int callCount: 0

    function record(name, args) {
        calls.push({ "name": name, "args": Array.prototype.slice.call(args) });
        callCount += 1;
    }

    function callsNamed(name) {
        return calls.filter(function (call) { return call.name === name; });
    }

    function lastCall(name) {
        var named = callsNamed(name);
        return named.length > 0 ? named[named.length - 1] : null;
    }

    function clearCalls() {
        calls = [];
        callCount = 0;
    }

    // Empties every slot and the queue, and forgets the calls: one test's leftovers never reach
    // the next.
    function resetHarness() {
        topPopupSlot.source = "";
        topPopupSlot.sourceComponent = undefined;
        popupSlot.queue = [];
        popupSlot.source = "";
        popupSlot.sourceComponent = undefined;
        wizardSlot.source = "";
        wizardSlot.sourceComponent = undefined;
        eventsCounter.reset();
        clearCalls();
    }

    function showWizard(url, props) {
        record("showWizard", arguments);
        if (!url || url.toString() === "") {
            console.error("invalid wizard url");
            return;
        }
        wizardSlot.setSource(url, props === undefined ? {} : props);
    }

    function showTopLevelPopup(url, props) {
        record("showTopLevelPopup", arguments);
        if (!url || url.toString() === "") {
            console.error("invalid popup url");
            return;
        }
        topPopupSlot.setSource(url, props === undefined ? {} : props);
    }

    function closeTopLevelPopup() {
        record("closeTopLevelPopup", arguments);
        topPopupSlot.source = "";
        topPopupSlot.sourceComponent = undefined;
    }

    function resetScreenIndex() {
        record("resetScreenIndex", arguments);
    }

    function changeScreen(url) {
        record("changeScreen", arguments);
    }

    function showMailServerUnreachablePopup() {
        record("showMailServerUnreachablePopup", arguments);
        if (!popupSlot.isInQueue(mailServerUnreachableUrl))
            popupSlot.showPopup(mailServerUnreachableUrl, {});
    }

    function checkForMailServer() {
        record("checkForMailServer", arguments);
        if (mailServerIsEnabled)
            showMailServerUnreachablePopup();
    }

    // The program's window asks the authorization model; here sign-in is never required.
    function loginWizardRequired() {
        return false;
    }

    NewEventsCounter {
        id: eventsCounter
        messenger: root.messenger
    }

    Loader {
        id: screenSlot
        z: 99
        anchors.fill: parent
    }

    Loader {
        id: wizardSlot
        z: 100
        anchors.fill: parent

        readonly property SlotFocus focusReturn: SlotFocus {
            slot: wizardSlot
        }
    }

    Loader {
        id: popupSlot

        // Pending entries {url, props}; the shown one is no longer in the list.
        property var queue: []

        function showPopup(url, props) {
            root.record("popupLoader.showPopup", arguments);
            if (!url || url.toString() === "") {
                console.error("invalid popup url");
                return;
            }
            queue.push({ "url": url, "props": props === undefined ? {} : props });
            showNext();
        }

        function closePopup() {
            root.record("popupLoader.closePopup", arguments);
            source = "";
            sourceComponent = undefined;
            showNext();
        }

        function isInQueue(url) {
            for (var i = 0; i < queue.length; ++i) {
                if (queue[i].url.toString() === url.toString())
                    return true;
            }
            return false;
        }

        function showNext() {
            while (status === Loader.Null && queue.length > 0) {
                var entry = queue.shift();
                if (entry.url && entry.props)
                    setSource(entry.url, entry.props);
            }
        }

        z: 101
        anchors.fill: parent

        readonly property SlotFocus focusReturn: SlotFocus {
            slot: popupSlot
        }
    }

    Loader {
        id: topPopupSlot
        z: 102
        anchors.fill: parent

        readonly property SlotFocus focusReturn: SlotFocus {
            slot: topPopupSlot
        }
    }
}
