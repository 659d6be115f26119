import QtQuick 2.15
import QtTest 1.2
import Qt.labs.platform 1.1 as Platform
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// What the keyboard-frame tests share, on the program's root window (main.qml) over the default
// enclosures: a row (test_frameStays) reaches a control by Tab with its focus frame, presses its
// keys, answers what they brought (a dialog in a slot of the window, a file dialog, a page locked
// while its change is sent) and checks that the focus is where it belongs with its frame.
TestCase {
    id: test

    when: windowShown

    property var window: null
    property string folder: ""

    SettingsManager {
        id: settings
    }

    // The pages of the rows, by the sidebar's openers.
    function settingsPage(sidebar) { sidebar.openPageDeviceSettings() }
    function notificationsPage(sidebar) { sidebar.openPageNotification() }
    function appSettingsPage(sidebar) { sidebar.openPageApplicationSettings() }
    function updatesPage(sidebar) { sidebar.openPageUpdates() }
    function overviewPage(sidebar) { sidebar.openPageOverview() }
    function disksTab(sidebar) {
        sidebar.openPageArray(0)
        tabsAt(0)
    }
    function maintenanceTab(sidebar) {
        sidebar.openPageArray(0)
        tabsAt(1)
    }

    function initTestCase() {
        verify(TestFiles.makeFolder(TestFiles.outputFolder))
        folder = Platform.StandardPaths.writableLocation(Platform.StandardPaths.AppDataLocation)
                .toString().replace("file://", "") + "/exported"
        verify(TestFiles.makeFolder(folder))
        Qt.application.organization = "nolva"
        Qt.application.name = "Nolva RAID Manager"
        settings.dataUsePoliciesAccepted = true
        settings.restoreAdapterConfigEnabled = true
        Telemetry.Manager.telemetryWizardAccepted = true
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { "postponePopupsTime": 3600000 })
        verify(window)
        verify(NolvaSim.waitUntil(function() {
            return AdapterListModel.count === 10 && AdapterListModel.currentItem !== null
                    && AdapterListModel.currentItem.subDeviceCurrentName === "Studio"
        }, 30000), "the ten enclosures are listed, the first selected")
        tryVerify(function() { return pageUrl() === "qrc:///qml/PageOverview.qml" }, 10000)
        tryVerify(function() { return String(window.popupLoader.source) === "" }, 5000,
                  "no popup stands over the window")
        window.requestActivate()
        tryVerify(function() { return window.active }, 5000, "the main window is active")
    }

    // A failed row leaves no dialog behind.
    function cleanup() {
        if (TestDialogs.fileDialogShown())
            TestDialogs.cancelFileDialog()
        var bell = findChild(screen(), "notificationBell")
        if (bell && bell.dropDown.showing)
            bell.dropDown.close()
        var slots = [window.topPopupLoader, window.popupLoader, window.wizardLoader]
        for (var i = 0; i < slots.length; ++i) {
            if (slots[i].item)
                slots[i].source = ""
        }
        window.requestActivate()
        tryVerify(function() { return window.active }, 5000, "the main window is active")
        settlePage()
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function screen() {
        return window.screenLoader.item
    }

    function pageUrl() {
        return screen() ? String(screen().pageLoader.source) : ""
    }

    function page() {
        return screen().pageLoader.item
    }

    function focused() {
        return window.activeFocusItem
    }

    function inside(item, outer) {
        for (var up = item; up; up = up.parent) {
            if (up === outer)
                return true
        }
        return false
    }

    function describe(item) {
        return item ? (item.objectName !== "" ? item.objectName + " " : "") + String(item) : "nothing"
    }

    // The focus frames on show under `item`.
    function shownFrames(item) {
        var found = []
        var look = function(node) {
            if (node.objectName === "focusFrame" && node.visible)
                found.push(node)
            for (var i = 0; i < node.children.length; ++i)
                look(node.children[i])
        }
        look(item)
        return found
    }

    // The window's root item, which holds the drop-downs over the content.
    function windowRoot() {
        var top = window.contentItem
        while (top.parent)
            top = top.parent
        return top
    }

    // Whether `item`, which has the focus, shows it: the one focus frame on show in the window
    // is its own (or, in a text field that draws its border, the field shows its focus border).
    function focusShown(item) {
        for (var field = item; field; field = field.parent) {
            if (field.borderVisibleOnFocusOnly !== undefined && field.state !== undefined
                    && field.borderVisible)
                return field.state === "active"
        }
        Frames.waitFor(window.contentItem)
        var frames = shownFrames(windowRoot())
        return frames.length === 1 && (inside(frames[0], item) || inside(item, frames[0].target)
                                       || inside(item, frames[0].focusOwner))
    }

    // The item or its nearest parent named `name`, or null.
    function namedAbove(item, name) {
        for (var up = item; up; up = up.parent) {
            if (up.objectName === name)
                return up
        }
        return null
    }

    // Presses Tab until the control named `name` (or an item of it) has the focus, and
    // returns the item that has; every stop lies in the screen. `nth` (1 by default): the
    // control of that name that Tab reaches nth.
    function tabTo(name, nth) {
        var stops = []
        var seen = []
        for (var i = 0; i < 80; ++i) {
            keyClick(Qt.Key_Tab)
            var item = focused()
            verify(inside(item, screen()), name + ": the focus stays in the screen, at " + describe(item))
            var control = namedAbove(item, name)
            if (control && seen.indexOf(control) < 0)
                seen.push(control)
            if (control && seen.length >= (nth || 1))
                return item
            if (stops.indexOf(item) >= 0)
                break
            stops.push(item)
        }
        fail(name + ": not reached by Tab, which goes round " + stops.map(describe).join(", "))
    }

    function waitForPage(url) {
        tryVerify(function() { return pageUrl() === url }, 10000, "the page slot shows " + url)
        tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
        Frames.waitFor(window.contentItem)
    }

    function shoot(name) {
        wait(400) // the sidebar's group and row fades, a switch's knob
        var path = TestFiles.outputFolder + "/" + name + ".png"
        grabImage(window.contentItem).save(path)
        verify(TestFiles.fileSize(path) > 0, path)
    }

    // Waits until the page is no longer locked by a change it sends.
    function settlePage() {
        if (page() && page().locked !== undefined)
            tryCompare(page(), "locked", false, 20000)
        Frames.waitFor(window.contentItem)
    }

    function dialogIn(slot, url) {
        tryVerify(function() { return slot.status === Loader.Ready && (!url || String(slot.source) === url) },
                  5000, "the dialog shows")
        tryVerify(function() { return inside(focused(), slot.item) }, 5000, "it holds the keyboard")
        return slot.item
    }

    // What follows the key: "" nothing; "wizard:Escape" or "wizard:Return": a dialog in the
    // wizard slot closed by that key; "popup:Escape" the same in the popup slot; "file:cancel",
    // "file:escape" or "file:save": the file dialog the key opened, answered by Cancel, by Escape
    // or by Save; a function: the steps it takes.
    function answer(what, tag) {
        if (typeof what === "function") {
            what()
            return
        }
        if (what === "")
            return
        var parts = what.split(":")
        if (parts[0] === "wizard" || parts[0] === "popup") {
            var slot = parts[0] === "wizard" ? window.wizardLoader : window.popupLoader
            dialogIn(slot, "")
            keyClick(parts[1] === "Return" ? Qt.Key_Return : Qt.Key_Escape)
            tryCompare(slot, "status", Loader.Null)
            return
        }
        // The tests' X server runs no window manager: the test gives the keyboard to the
        // dialog it shows and back to the window when it closes, as one does.
        tryVerify(function() { return TestDialogs.fileDialogShown() }, 5000, "the file dialog shows")
        verify(TestDialogs.activateFileDialog())
        tryVerify(function() { return TestDialogs.fileDialogActive() }, 5000, "it has the keyboard")
        tryVerify(function() { return !inside(focused(), screen()) }, 5000,
                  "the window's controls have not: " + describe(focused()))
        if (parts[1] === "save") {
            var name = tag.replace(/[^A-Za-z]/g, "")
            verify(TestDialogs.answerFileDialog(folder, name))
        } else if (parts[1] === "escape") {
            verify(TestDialogs.keyInFileDialog(Qt.Key_Escape))
        } else {
            verify(TestDialogs.cancelFileDialog())
        }
        tryVerify(function() { return !TestDialogs.fileDialogShown() }, 5000, "the file dialog closes")
        window.requestActivate()
        // The window counts as active while a dialog of its own has the keyboard: its items have
        // the keyboard back once its root has the active focus again.
        tryVerify(function() { return windowRoot().activeFocus }, 5000,
                  "the window has the keyboard again")
    }

    // Shows the array page's tab.
    function tabsAt(index) {
        tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
        var tabs = findChild(page(), "arrayTabs")
        verify(tabs, "the array page shows")
        tabs.currentIndex = index
        tryVerify(function() { return tabs.getTab(index).status === Loader.Ready }, 10000)
    }

    function select(name) {
        var row = -1
        for (var i = 0; i < AdapterListModel.count; ++i) {
            if (AdapterListModel.get(i).subDeviceCurrentName === name)
                row = i
        }
        verify(row >= 0, name)
        if (AdapterListModel.currentItem.subDeviceCurrentName !== name) {
            AdapterListModel.extendItem(row)
            window.resetScreenIndex()
        }
        tryVerify(function() { return screen() && screen().pageLoader.status === Loader.Ready }, 10000)
    }

    // A row of the tables: device: the enclosure (Studio by default); page: the sidebar's opener
    // of the page; control: the objectName that Tab reaches (nth: the nth control of that name);
    // keys: what is pressed there; answer: what follows (see answer()); before: the control's
    // checked state wanted before the keys, where it matters; settled: what holds once the keys
    // have had their effect, where that comes later; back: the objectName of the control the
    // focus lands on, where not the control itself ("" any control of the screen), or a function
    // that tells whether the item that has the focus is the one.
    function test_frameStays(data) {
        select(data.device || "Studio")
        data.page(screen().sidebarItem)
        tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
        settlePage()
        window.contentItem.forceActiveFocus()
        var control = tabTo(data.control, data.nth)
        verify(focusShown(control), data.tag + ": Tab shows the frame")
        var named = namedAbove(control, data.control)
        if (data.before !== undefined && named.checked !== data.before) {
            keyClick(Qt.Key_Space)
            if (data.before && String(window.wizardLoader.source) !== "")
                answer("wizard:Return", data.tag)
            settlePage()
            compare(named.checked, data.before)
            compare(focused(), control)
        }
        for (var i = 0; i < data.keys.length; ++i)
            keyClick(data.keys[i])
        answer(data.answer, data.tag)
        if (data.settled)
            tryVerify(data.settled, 20000, data.tag + ": the keys have had their effect")
        settlePage()
        var back = focused()
        if (data.back === undefined)
            compare(back, control, data.tag + ": the focus is back on the control, not " + describe(back))
        else if (typeof data.back === "function")
            verify(data.back(back), data.tag + ": the focus is on " + describe(back))
        else
            verify(data.back === "" ? inside(back, screen()) && back !== screen() : namedAbove(back, data.back),
                   data.tag + ": the focus is on " + (data.back || "a control") + ", not " + describe(back))
        verify(focusShown(back), data.tag + ": " + describe(back) + " shows its focus")
        shoot("Keys-frame-" + data.tag.replace(/[^A-Za-z]+/g, "-"))
    }

    // The column headers of a list by keys alone, from the control before them: Tab reaches each
    // in reading order with its frame; Space sorts the list by its column and Return sorts it
    // again the other way, as a click does, the header keeping the focus and its frame. headers:
    // [{ "name": objectName, "role": the list's sortRoleName for it }]; proxy: the list's sorting
    // model; keysOf(role): the sort keys of the rows shown, top first.
    function sortByKeys(from, headers, proxy, keysOf) {
        tabTo(from)
        var ordered = function(keys, order) {
            for (var k = 1; k < keys.length; ++k) {
                if (order === Qt.AscendingOrder ? keys[k] < keys[k - 1] : keys[k] > keys[k - 1])
                    return false
            }
            return true
        }
        for (var i = 0; i < headers.length; ++i) {
            keyClick(Qt.Key_Tab)
            var header = focused()
            var name = headers[i].name
            var role = headers[i].role
            verify(namedAbove(header, name), name + ": Tab goes on to it, not to " + describe(header))
            verify(focusShown(header), name + ": with its frame")
            var keys = keysOf(role)
            verify(keys.length > 2, name + ": rows to sort: " + JSON.stringify(keys))
            var sortedBefore = proxy.sortRoleName === role
            var orderBefore = proxy.sortOrder
            var steps = [Qt.Key_Space, Qt.Key_Return]
            for (var s = 0; s < steps.length; ++s) {
                keyClick(steps[s])
                var what = name + (s === 0 ? " Space" : " Return")
                compare(proxy.sortRoleName, role, what + " sorts by the column")
                if (s > 0 || sortedBefore)
                    verify(proxy.sortOrder !== orderBefore, what + " reverses the order")
                orderBefore = proxy.sortOrder
                var after = keysOf(role)
                compare(after.slice().sort().join("|"), keys.slice().sort().join("|"), what + ": the same rows")
                verify(ordered(after, proxy.sortOrder), what + ": the rows are in order: " + JSON.stringify(after))
                var arrow = findChild(namedAbove(header, name), headers[i].arrow || "sortArrow")
                verify(arrow && arrow.visible, what + ": the arrow shows")
                compare(focused(), header, what + ": the header keeps the focus")
                verify(focusShown(header), what + ": and its frame")
            }
            shoot("Keys-sort-" + name)
        }
    }
}
