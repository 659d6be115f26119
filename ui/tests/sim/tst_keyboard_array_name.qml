// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0

// The array name at the top of the array page renamed by keys alone, in English, German and
// Japanese: Tab reaches the name with its frame; Return (or Space, or F2) starts editing, Escape
// drops the edit and Return saves it, the name keeping the focus and its frame throughout. And
// the frame after "New device detected" answered OK by Return: the rebuilt screen's control that
// has the focus shows it at once. No pointer event is sent.
Item {
    id: root

    width: 100
    height: 100

    KeyboardFramesCase {
        id: test
        name: "SimKeyboardArrayName"

        readonly property var locales: ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL",
                                        "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"]
        readonly property string arrayUrl: "qrc:///qml/PageArray.qml"
        readonly property string newDeviceUrl: "qrc:///qml/Wizards/NewDeviceDetected/NewDeviceDetected.qml"

        function chooseLanguage(locale) {
            if (LanguageListModel.currentIndex !== locales.indexOf(locale)) {
                LanguageListModel.currentIndex = locales.indexOf(locale)
                window.resetScreenIndex()
                tryVerify(function() { return screen() && screen().pageLoader.status === Loader.Ready }, 10000)
            }
            compare(Qt.locale().name, locale)
        }

        function cleanupTestCase() {
            chooseLanguage("en_US")
            if (window)
                window.destroy()
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function arrayName() {
            return PackageVDListModel.currentItem ? PackageVDListModel.currentItem.name : ""
        }

        function arrayPage(sidebar) {
            sidebar.openPageArray(0)
        }

        function test_frameStays_data() {
            return [{ "tag": "Array name, edit dropped by Escape", "page": test.arrayPage,
                      "control": "arrayNameField", "keys": [Qt.Key_Return, Qt.Key_Z, Qt.Key_Escape],
                      "answer": "" },
                    { "tag": "Download log, closed by Escape", "page": test.notificationsPage,
                      "control": "pageHeaderLeftButton", "keys": [Qt.Key_Space], "answer": "file:escape" }]
        }

        function test_a_renameByKeys_data() {
            return [{ "tag": "en_US", "start": Qt.Key_Return, "name": "Renamed" },
                    { "tag": "de_DE", "start": Qt.Key_Space, "name": "Umbenannt" },
                    { "tag": "ja_JP", "start": Qt.Key_F2, "name": "Kaizen" }]
        }

        function test_a_renameByKeys(data) {
            select("Studio")
            chooseLanguage(data.tag)
            screen().sidebarItem.openPageArray(0)
            waitForPage(arrayUrl)
            var original = arrayName()
            verify(original !== "")
            var field = page().nameField.textField
            window.contentItem.forceActiveFocus()
            var name = tabTo("arrayNameField")
            verify(focusShown(name), "Tab shows the name's frame")
            verify(field.readOnly, "the name is only shown")

            // The start key makes it editable with the name selected; what is typed replaces it
            // and Escape drops it.
            keyClick(data.start)
            verify(!field.readOnly, "the key starts editing")
            compare(field.selectedText, original)
            compare(focused(), name)
            verify(focusShown(name), "editing keeps the frame")
            typeText("Dropped")
            compare(field.text, "Dropped")
            keyClick(Qt.Key_Escape)
            verify(field.readOnly, "Escape ends the edit")
            compare(field.text, original, "and drops it")
            compare(arrayName(), original)
            compare(focused(), name, "the name keeps the focus")
            verify(focusShown(name), "and its frame")

            // Return saves: the array is renamed.
            keyClick(data.start)
            verify(!field.readOnly)
            typeText(data.name)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return arrayName() === data.name }, 10000, "Return renames the array")
            verify(field.readOnly)
            compare(field.text, data.name)
            compare(focused(), name, "the name keeps the focus")
            verify(focusShown(name), "and its frame")
            shoot("Keys-array-name-" + data.tag)

            // Back to its name.
            keyClick(Qt.Key_Return)
            typeText(original)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return arrayName() === original }, 10000)
            compare(focused(), name)
        }

        // An enclosure without an alarm arrives; "New device detected" is answered OK by Return:
        // the rebuilt screen's control that has the focus shows its frame, with no key pressed.
        function test_b_newDeviceOkShowsTheFrame() {
            select("Studio")
            chooseLanguage("en_US")
            screen().sidebarItem.openPageOverview()
            tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
            window.contentItem.forceActiveFocus()
            var menu = tabTo("arrayActionMenu")
            verify(focusShown(menu))
            verify(NolvaSim.plugAdapter({
                "serial": "NV12T24C0091", "alias": "Annex", "subDevice": 3, "maxPd": 12,
                "maxTransferKiB": 32, "link": "thunderbolt", "vendorId": 7770, "subVendorId": 7770,
                "deviceId": 2563, "portCount": 12, "revision": 3, "driverVersion": [2, 9, 0, 14],
                "firmwareVersion": [1, 5, 0, 3], "bootloaderVersion": [1, 1, 0, 0],
                "stripeSizes": [16, 32, 64, 128, 256, 512, 1024], "raidLevels": [0, 1, 17, 5, 6, 16, 80, 96],
                "maxParityDisks": 2, "advancedFeatures2": 2, "oemSupportBits": 0, "nxpVersion": [2, 0, 1, 1],
                "ringing": 0, "config": { "alarm": 0, "autoRebuild": 1, "smartPoll": 1, "diskCheckSpeed": 30,
                                          "copyBack": 1, "syncSpeed": 50, "initSpeed": 80, "rebuildSpeed": 70,
                                          "migrateSpeed": 50 },
                "disks": [], "arrays": []
            }))
            verify(NolvaSim.waitUntil(function() {
                AdapterListModel.fetchAll()
                return String(window.popupLoader.source) === newDeviceUrl
            }, 20000), "the new-device notice shows")
            dialogIn(window.popupLoader, newDeviceUrl)
            keyClick(Qt.Key_Return)
            tryVerify(function() {
                return AdapterListModel.currentItem.subDeviceCurrentName === "Annex"
            }, 10000, "the new enclosure is chosen")
            tryCompare(window.popupLoader, "status", Loader.Null)
            tryVerify(function() { return screen() && screen().pageLoader.status === Loader.Ready }, 10000)
            Frames.waitFor(window.contentItem)
            var back = focused()
            verify(inside(back, screen()) && back !== screen(), "a control of the screen has the focus, not "
                   + describe(back))
            verify(focusShown(back), describe(back) + " shows its frame")
            shoot("Keys-new-device-ok")
        }
    }
}
