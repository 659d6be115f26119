// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// The program's root window (main.qml) on the default enclosures, "Studio" selected: where the
// pages, their pop-ups and their hint bubbles lie against the sidebar's divider and the text
// around them. Each case saves layout-<case>.png.
Item {
    id: root

    width: 100
    height: 100

    SettingsManager {
        id: settings
    }

    TestCase {
        id: test
        name: "SimLayout"
        when: windowShown

        property var window: null
        readonly property string overviewUrl: "qrc:///qml/PageOverview.qml"
        readonly property string arrayUrl: "qrc:///qml/PageArray.qml"
        readonly property string diskUrl: "qrc:///qml/PageDisk.qml"
        readonly property string settingsUrl: "qrc:///qml/PageSettings.qml"
        readonly property string notificationsUrl: "qrc:///qml/PageNotifications.qml"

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
            verify(NolvaSim.waitUntil(function() {
                return AdapterListModel.currentItem !== null
                        && AdapterListModel.currentItem.subDeviceCurrentName === "Studio"
            }, 30000), "the first enclosure is selected")
            tryVerify(function() { return pageUrl() === overviewUrl }, 10000)
            tryVerify(function() { return String(window.popupLoader.source) === "" }, 5000,
                      "no popup stands over the window")
        }

        function cleanupTestCase() {
            if (window)
                window.destroy()
        }

        function init() {
            window.width = 1024
            window.height = 800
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

        function open(url, modelIndex) {
            window.sidebar.openPage(url, modelIndex, true)
            tryVerify(function() { return pageUrl() === url }, 10000, "the page slot loads " + url)
            tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
            Frames.waitFor(window.contentItem)
        }

        function shoot(name) {
            wait(600) // the sidebar's group and row fades
            var path = TestFiles.outputFolder + "/layout-" + name + ".png"
            grabImage(window.contentItem).save(path)
            verify(TestFiles.fileSize(path) > 0, path)
        }

        // The right edge of the sidebar's divider, in window coordinates.
        function dividerRight() {
            return screen().pageLoader.mapToItem(null, 0, 0).x
        }

        // The left edge of the page's leftmost visible content, in window coordinates.
        function contentLeft() {
            var holder = page().contentItem
            var left = Number.POSITIVE_INFINITY
            for (var i = 0; i < holder.children.length; ++i) {
                var child = holder.children[i]
                if (child.visible && child.width > 0)
                    left = Math.min(left, child.mapToItem(null, 0, 0).x)
            }
            return left
        }

        function test_pageLeftMargin_data() {
            return [
                { tag: "disk", url: diskUrl, row: 0 },
                { tag: "device-settings", url: settingsUrl, row: -1 },
                { tag: "notifications", url: notificationsUrl, row: -1 }
            ]
        }

        // Every page keeps the overview's margin between the divider and its content.
        function test_pageLeftMargin(data) {
            open(overviewUrl, -1)
            var margin = contentLeft() - dividerRight()
            compare(margin, 20, "the overview's margin")
            open(data.url, data.row)
            compare(contentLeft() - dividerRight(), margin, data.tag + " keeps the margin")
            shoot(data.tag)
        }

        // The severity filter's balloon opens beside the divider, not over it.
        function test_filterPopupClearsTheDivider() {
            open(notificationsUrl, -1)
            var filter = findChild(page(), "notificationsFilter")
            verify(filter)
            mouseClick(filter)
            tryVerify(function() { return filter.showing }, 5000)
            var balloon = filter.dropDown.internalView
            tryVerify(function() { return balloon.opacity === 1 }, 5000)
            verify(balloon.mapToItem(null, 0, 0).x >= dividerRight(),
                   "balloon at " + balloon.mapToItem(null, 0, 0).x + ", divider ends at " + dividerRight())
            shoot("filter")
            filter.dropDown.close()
            tryVerify(function() { return !filter.showing }, 5000)
        }

        // The hint of the disabled initialization opens below its icon, over the description:
        // the bubble's margin around its own text shows nothing but the bubble.
        function test_hintBubbleIsOpaque() {
            open(arrayUrl, 0)
            var tabs = findChild(page(), "arrayTabs")
            tabs.currentIndex = 1
            tryVerify(function() { return findChild(page(), "hint_init") !== null
                                   && findChild(page(), "hint_init").visible }, 10000)
            var hint = findChild(page(), "hint_init")
            mouseMove(hint, hint.width / 2, hint.height / 2)
            tryVerify(function() { return hint.showing }, 5000)
            var bubble = findChild(hint, "hintBubble")
            verify(bubble && bubble.visible)
            Frames.waitFor(window.contentItem)
            var image = grabImage(window.contentItem)
            var at = bubble.mapToItem(null, 0, 0)
            var padding = hint.paddings
            var expected = bubble.color
            var foreign = 0
            for (var y = Math.ceil(at.y) + bubble.radius; y < at.y + bubble.height - bubble.radius; y += 1) {
                for (var x = Math.ceil(at.x) + 2; x < at.x + bubble.width - 2; x += 1) {
                    var inText = x >= at.x + padding - 1 && x < at.x + bubble.width - padding + 1
                            && y >= at.y + padding - 1 && y < at.y + bubble.height - padding + 1
                    if (inText)
                        continue
                    var pixel = image.pixel(x, y)
                    if (Math.abs(pixel.r - expected.r) > 0.02 || Math.abs(pixel.g - expected.g) > 0.02
                            || Math.abs(pixel.b - expected.b) > 0.02)
                        ++foreign
                }
            }
            compare(foreign, 0, "pixels of the page seen in the bubble's margin")
            shoot("hint")
            mouseMove(window.contentItem, 5, 5)
        }
    }
}
