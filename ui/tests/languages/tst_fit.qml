import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "../wizards/WzCreateSteps.js" as Steps

// Every text of the program's root window fits in each of its thirteen languages, at the default
// window size: on the default enclosures the sidebar with every group open, the main pages of
// "Studio" (overview, array disks and maintenance with a weekly and a run-once job, disk actions
// and details, the four management pages, the Notifications filter's balloon), the overview of
// "Travel" and the create-array wizard on "Travel" page by page. No text is drawn beyond its box,
// outside the window or over another text or control; an elided text carries its whole text in a
// tooltip; the filter's check boxes keep the balloon's margins. Each view is saved as
// <outputFolder>/<view>.png.
Item {
    id: root

    width: 100
    height: 100

    SettingsManager {
        id: settings
    }

    TestCase {
        id: test
        name: "LanguagesFit"
        when: windowShown

        property var window: null
        readonly property var locales: ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP",
                                        "nl_NL", "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"]
        readonly property string overviewUrl: "qrc:///qml/PageOverview.qml"
        readonly property string travelSerial: "NV5T23B00342"
        readonly property string studioSerial: "NV8T23A00117"
        // Every fault found, by view; the test fails once at the end with all of them.
        property var faults: []

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            Qt.application.organization = "nolva"
            Qt.application.name = "Nolva RAID Manager"
            settings.dataUsePoliciesAccepted = true
            Telemetry.Manager.telemetryWizardAccepted = true
            var component = Qt.createComponent("qrc:/qml/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            verify(window)
            compare(window.width, 1024)
            compare(window.height, 800)
            verify(NolvaSim.waitUntil(function() {
                return AdapterListModel.currentItem !== null
                        && AdapterListModel.currentItem.serial === studioSerial
            }, 30000), "the first enclosure is selected")
            tryVerify(function() { return pageUrl() === overviewUrl }, 10000)
            tryVerify(function() { return String(window.popupLoader.source) === "" }, 5000,
                      "no popup stands over the window")
            // Jobs of the longest task name, weekly and once, on the array "Projects".
            verify(PackageVDListModel.extendItem(0))
            verify(ScheduleListModel.addSchedule(EnumTypes.VDBGA_CheckAndFix, EnumTypes.Schedule_Weekly,
                                                 new Date(2000, 0, 1, 22, 30), new Date(), 3))
            verify(ScheduleListModel.addSchedule(EnumTypes.VDBGA_CheckAndFix, EnumTypes.Schedule_RunOnce,
                                                 new Date(2000, 0, 1, 23, 45), new Date(2031, 11, 28)))
        }

        function cleanupTestCase() {
            if (window) {
                if (LanguageListModel.currentIndex !== locales.indexOf("en_US"))
                    LanguageListModel.currentIndex = locales.indexOf("en_US")
                window.destroy()
            }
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

        // Lets bindings, layouts and the sidebar's fades settle, then draws a frame.
        function settle() {
            wait(450)
            Frames.waitFor(window.contentItem, 1000)
        }

        function select(serial, overview) {
            AdapterListModel.extendItem(serial)
            compare(AdapterListModel.currentItem.serial, serial)
            window.resetScreenIndex()
            tryVerify(function() { return pageUrl() === overview }, 10000, "the overview of " + serial)
            tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
        }

        function expandSidebar() {
            var names = ["sidebarArraysGroup", "sidebarArrayRow0", "sidebarGlobalSpareGroup",
                         "sidebarAvailableDisksGroup", "sidebarManagementGroup"]
            for (var i = 0; i < names.length; ++i) {
                var group = findChild(window.sidebar, names[i])
                if (group)
                    group.expanded = true
            }
        }

        function open(url, action) {
            action()
            tryVerify(function() { return pageUrl() === url }, 10000, "the page slot loads " + url)
            tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
        }

        function tab(tabsName, index) {
            var tabs = findChild(page(), tabsName)
            verify(tabs, tabsName)
            tabs.currentIndex = index
            compare(tabs.currentIndex, index)
        }

        // Saves the window's picture and records the faults of the item's tree.
        function check(view, item) {
            settle()
            var path = TestFiles.outputFolder + "/" + view + ".png"
            grabImage(window.contentItem).save(path)
            verify(TestFiles.fileSize(path) > 0, path)
            // The bell's count badge and the bay numbers on the device picture lie over them.
            var found = LayoutProbe.faults(item, ["bellBadge", "deviceMapBay"])
            for (var i = 0; i < found.length; ++i) {
                console.warn(view + ": " + found[i])
                faults.push(view + ": " + found[i])
            }
        }

        function checkScreen(view) {
            expandSidebar()
            check(view, screen())
        }

        function choose(locale) {
            var row = locales.indexOf(locale)
            verify(row >= 0, locale)
            compare(LanguageListModel.rowCount(), locales.length)
            if (LanguageListModel.currentIndex !== row)
                LanguageListModel.currentIndex = row
            compare(Qt.locale().name, locale)
            window.resetScreenIndex()
            tryVerify(function() { return pageUrl() === overviewUrl }, 10000)
        }

        function checkStudio() {
            checkScreen("PageOverview")

            open("qrc:///qml/PageArray.qml", function() { window.sidebar.openPageArray(0) })
            checkScreen("PageArrayDisks")
            tab("arrayTabs", 1)
            checkScreen("PageArrayMaintenance")

            var disks = { "array": "sidebarArrayDisk1", "spare": "sidebarArrayDisk4",
                          "globalSpare": "sidebarGlobalSpare5" }
            for (var role in disks) {
                expandSidebar()
                var button = findChild(window.sidebar, disks[role])
                verify(button, disks[role])
                open("qrc:///qml/PageDisk.qml", function() { button.clicked() })
                tryVerify(function() { return button.selected })
                checkScreen("PageDisk-" + role + "-Actions")
                tab("pageDiskTabs", 1)
                checkScreen("PageDisk-" + role + "-Details")
            }

            var management = ["PageSettings", "PageApplicationSettings", "PageNotifications", "PageUpdates"]
            for (var i = 0; i < management.length; ++i) {
                open("qrc:///qml/" + management[i] + ".qml", function() { window.sidebar.openManagementPage(i) })
                checkScreen(management[i])
                if (management[i] === "PageNotifications")
                    checkNotificationsFilter()
            }
        }

        // The severity filter's balloon, opened by a click: every check box shows its whole text,
        // and the boxes and their texts keep the balloon's margins.
        function checkNotificationsFilter() {
            var filter = findChild(page(), "notificationsFilter")
            verify(filter, "notificationsFilter")
            mouseClick(filter)
            var balloon = filter.dropDown.internalView
            tryVerify(function() { return filter.showing && balloon.opacity === 1 }, 5000, "the filter opens")
            check("PageNotifications-filter", filter.dropDown)
            var margin = 10
            var names = ["notificationsFilterInfo", "notificationsFilterWarning", "notificationsFilterCritical"]
            for (var i = 0; i < names.length; ++i) {
                var box = findChild(filter.dropDown, names[i])
                verify(box && box.visible, names[i])
                var label = null
                var look = function(node) {
                    if (!label && node.text === box.text && node.implicitWidth !== undefined && node !== box)
                        label = node
                    for (var c = 0; c < node.children.length; ++c)
                        look(node.children[c])
                }
                look(box)
                verify(label, names[i] + ": its label")
                var boxAt = box.mapToItem(balloon.contentItem, 0, 0)
                var labelAt = label.mapToItem(balloon.contentItem, 0, 0)
                var labelRight = labelAt.x + Math.max(label.width, label.implicitWidth)
                var inside = boxAt.x >= margin && labelRight <= balloon.contentItem.width - margin
                        && labelRight <= boxAt.x + box.width + 0.5
                if (!inside) {
                    var fault = names[i] + " \"" + box.text + "\" spans " + boxAt.x + ".." + labelRight
                            + " (its box ends at " + (boxAt.x + box.width) + ") in a balloon "
                            + balloon.contentItem.width + " wide, margins " + margin
                    console.warn("PageNotifications-filter: " + fault)
                    faults.push("PageNotifications-filter: " + fault)
                }
            }
            filter.dropDown.close()
            tryVerify(function() { return !filter.showing }, 5000)
        }

        function checkCreateWizard() {
            var wizard = Steps.open(test, window)
            var wizardItem = function() { return window.wizardLoader.item }
            Steps.expectPage(test, wizard, "createArraySetupTypePage")
            check("CreateArray-SetupType", wizardItem())
            Steps.choosePath(test, wizard, "customButton")
            Steps.clickDisks(test, wizard, [1, 2])
            Steps.chooseRaid(test, wizard, EnumTypes.RAID_1)
            check("CreateArray-ChooseRaid", wizardItem())
            Steps.next(test, wizard)
            var configure = Steps.expectPage(test, wizard, "createArrayConfigurePage")
            verify(findChild(configure, "autoFormatSwitch").enabled)
            check("CreateArray-Configure", wizardItem())
            // The page scrolls: its lower half is checked scrolled to the end.
            var flick = configure.flickable
            if (flick && flick.contentHeight > flick.height) {
                flick.contentY = flick.contentHeight - flick.height
                check("CreateArray-Configure-end", wizardItem())
            }
            Steps.next(test, wizard)
            Steps.expectPage(test, wizard, "createArraySummaryPage")
            check("CreateArray-Summary", wizardItem())
            window.wizardLoader.item.closeWizard()
            tryVerify(function() { return window.wizardLoader.item === null })
        }

        function test_everyViewFits_data() {
            var rows = []
            for (var i = 0; i < locales.length; ++i)
                rows.push({ tag: locales[i] })
            return rows
        }

        function test_everyViewFits(data) {
            faults = []
            choose(data.tag)
            select(studioSerial, overviewUrl)
            checkStudio()

            select(travelSerial, "qrc:///qml/PageOverviewEmpty.qml")
            checkScreen("PageOverviewEmpty")
            checkCreateWizard()
            select(studioSerial, overviewUrl)

            compare(faults.length, 0, "faults in " + data.tag + " (listed above)")
        }
    }
}
