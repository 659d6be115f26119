// scenario: wizard-wzmanage-arrays.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../sim/SimPages.js" as Sim

// The manage-array wizard on the simulated controller: the menu, an upgrade the controller
// refuses and one it runs, two spares, and deleting the last array (whose name is markup).
HarnessRoot {
    id: root

    readonly property string wizardUrl: "qrc:///qml/Wizards/ManageArray/ManageArrayWizard.qml"
    readonly property string pagesUrl: "qrc:///qml/Wizards/ManageArray/"

    sidebar: QtObject {
        property var opened: []
        function openPageArray(index) { opened.push("array " + index) }
        function openPageOverview() { opened.push("overview") }
    }

    PackageVDConfig {
        id: renameCommand
        packageVDID: 0
        pdCache: EnumTypes.PDCache_Enable
        vdCache: EnumTypes.VDCache_Performance
    }

    CreatePackageVD {
        id: createCommand
        raid: EnumTypes.RAID_1
        disks: [1, 2]
        stripeSize: EnumTypes.StripeSize_64
        pdCache: EnumTypes.PDCache_Enable
        initType: EnumTypes.Init_Quick
    }

    DeletePackageVD {
        id: deleteCommand
    }

    TestCase {
        id: test
        name: "WzManageArrays"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
            compare(PackageVDListModel.count, 1)
        }

        function cleanup() {
            root.resetHarness()
            root.sidebar.opened = []
            NolvaSim.clearFaults()
        }

        function open(properties) {
            root.showWizard(root.wizardUrl, properties)
            tryVerify(function() { return root.wizardLoader.item !== null && root.wizardLoader.item.currentPage !== null })
            Frames.waitFor(root)
            return root.wizardLoader.item
        }

        function page(name) {
            return root.pagesUrl + name + ".qml"
        }

        // Saves the window's picture as <outputFolder>/<name>.png (grabbing renders a frame).
        function shoot(name) {
            var path = TestFiles.outputFolder + "/" + name + ".png"
            grabImage(root).save(path)
            verify(TestFiles.fileSize(path) > 0, path)
        }

        // The free-disk view of disk `id` in the current page's storage view.
        function freeDisk(wizard, id) {
            var found = null
            function walk(item) {
                if (found)
                    return
                if (item.objectName === "storageFreeDisk" && item.diskID === String(id)) {
                    found = item
                    return
                }
                for (var i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(wizard.currentPage)
            verify(found !== null, "disk " + id + " is offered")
            return found
        }

        function entryOf(wizard, id) {
            for (var i = 0; i < wizard.pdListModel.count; ++i) {
                if (wizard.pdListModel.get(i).id === id)
                    return i
            }
            return -1
        }

        function levelIndex(wizard, label) {
            for (var i = 0; i < wizard.raidModeListModel.count; ++i) {
                if (wizard.raidModeListModel.get(i).label === label)
                    return i
            }
            fail("no level " + label)
        }

        function test_1_menu() {
            PackageVDListModel.extendItem(0)
            var wizard = open({})
            compare(wizard.title, "Manage array")
            verify(findChild(wizard, "manageUpgradeLink").visible)
            verify(findChild(wizard, "manageSpareLink").visible)
            verify(findChild(wizard, "manageDeleteLink").visible)
            // The last line keeps the room the lines keep between them from the frame's edge.
            var frame = findChild(wizard, "wizardFrame")
            var last = findChild(wizard, "manageDeleteLink")
            var lastBottom = last.mapToItem(frame, 0, last.height).y
            verify(frame.height - lastBottom >= 25,
                   "the last line ends " + (frame.height - lastBottom) + " px above the frame's edge")
            shoot("ManageArrayWizard-menu")
            // Until a flow page is shown, the backdrop closes the wizard.
            mouseClick(root, 5, 5)
            tryCompare(root.wizardLoader, "item", null)

            wizard = open({})
            mouseClick(findChild(wizard, "manageUpgradeLink"))
            Frames.waitFor(root)
            compare(wizard.title, "Upgrade RAID level")
            verify(wizard.useCustomCloseEventHandler)
            mouseClick(root, 5, 5)
            verify(root.wizardLoader.item === wizard, "the upgrade page ignores the backdrop")
        }

        // The array's own disks stay chosen; the current level needs an added disk; a refused
        // migration replaces the wizard with the warning.
        function test_2_upgradeRefused() {
            var wizard = open({ "modelIndex": 0, "initPage": page("UpgradePage") })
            compare(PackageVDListModel.currentItem.name, "Media")
            verify(wizard.upgrateRAIDphase)
            compare(wizard.selectedDisks, [1, 2])
            wizard.pdListModel.setProperty(entryOf(wizard, 2), "selected", false)
            compare(wizard.pdListModel.get(entryOf(wizard, 2)).selected, true)
            compare(wizard.selectedDisks, [1, 2])
            verify(!wizard.raidModeListModel.get(levelIndex(wizard, "RAID 1")).enabled,
                   "the current level without an added disk")
            verify(!wizard.currentPage.rightButton.enabled)

            mouseClick(freeDisk(wizard, 3))
            compare(wizard.selectedDisks, [1, 2, 3])
            verify(wizard.raidModeListModel.get(levelIndex(wizard, "RAID 5")).enabled)
            wizard.selectLevel(levelIndex(wizard, "RAID 5"))
            compare(wizard.migratePackageVDCmd.raid, EnumTypes.RAID_5)
            shoot("ManageArrayWizard-upgrade")

            mouseClick(wizard.currentPage.rightButton)
            Frames.waitFor(root)
            compare(wizard.title, "Summary")
            compare(wizard.migratePackageVDCmd.disks, [1, 2, 3])
            compare(findChild(wizard, "summaryValue_name").text, "Media")
            compare(findChild(wizard, "summaryValue_raid").text, "RAID 5")
            compare(findChild(wizard, "summaryValue_disks").text, "3")
            compare(findChild(wizard, "summaryValue_redundancy").text, "Parity")
            compare(findChild(wizard, "summaryValue_stripe").text, PackageVDListModel.currentItem.stripeSizeDescription)
            compare(findChild(wizard, "summaryValue_init").text, RangeModel.initDescription(EnumTypes.Init_None))
            verify(findChild(wizard, "summaryValue_capacity").text !== "")
            shoot("ManageArrayWizard-summary")

            var calls = NolvaSim.callCount("ZR_DG_StartMigration")
            verify(NolvaSim.failNext("ZR_DG_StartMigration", 1))
            mouseClick(wizard.currentPage.rightButton)
            compare(NolvaSim.callCount("ZR_DG_StartMigration"), calls + 1)
            tryVerify(function() { return root.wizardLoader.item !== null && root.wizardLoader.item.title === "Cannot upgrade RAID" })
            Frames.waitFor(root)
            var warning = root.wizardLoader.item
            verify(warning.icon.visible)
            compare(findChild(warning, "migrateWarningText").text,
                    "There is a problem upgrading the RAID. Please check the array for errors and try again.")
            shoot("UnableToPerformMigratePackageVDWarning")
            mouseClick(warning.currentPage.rightButton)
            tryCompare(root.wizardLoader, "item", null)
            compare(PackageVDListModel.get(0).disks, [1, 2])
        }

        function test_3_upgrade() {
            var wizard = open({ "modelIndex": 0, "initPage": page("UpgradePage") })
            mouseClick(freeDisk(wizard, 3))
            wizard.selectLevel(levelIndex(wizard, "RAID 5"))
            mouseClick(wizard.currentPage.rightButton)
            Frames.waitFor(root)
            mouseClick(wizard.currentPage.rightButton)
            tryCompare(root.wizardLoader, "item", null)
            verify(NolvaSim.waitUntil(function() {
                PackageVDListModel.fetchAll()
                return (PackageVDListModel.get(0).vdBGA & EnumTypes.VDBGA_Migrate) !== 0
            }, 3000), "the migration runs")
            NolvaSim.tick(100)
            verify(NolvaSim.waitUntil(function() {
                PackageVDListModel.fetchAll()
                return PackageVDListModel.get(0).raidDescription === "RAID 5"
            }, 3000), "the array became RAID 5")
            compare(PackageVDListModel.get(0).disks, [1, 2, 3])
        }

        // Extending onto one more disk at the array's own level.
        function test_4_extend() {
            var wizard = open({ "modelIndex": 0, "initPage": page("UpgradePage") })
            compare(wizard.selectedDisks, [1, 2, 3])
            verify(!wizard.raidModeListModel.get(levelIndex(wizard, "RAID 5")).enabled)
            mouseClick(freeDisk(wizard, 6))
            verify(wizard.raidModeListModel.get(levelIndex(wizard, "RAID 5")).enabled,
                   "one more disk extends the array at its level")
            wizard.selectLevel(levelIndex(wizard, "RAID 5"))
            mouseClick(freeDisk(wizard, 6))
            compare(wizard.raidTypeIdx, -1, "the level went with the added disk")
            compare(findChild(wizard, "upgradeRaidSelector").currentIndex, -1)
            var calls = NolvaSim.callCount("ZR_DG_StartMigration")
            mouseClick(wizard.currentPage.leftButton)
            tryCompare(root.wizardLoader, "item", null)
            compare(NolvaSim.callCount("ZR_DG_StartMigration"), calls)
        }

        function test_5_twoSpares() {
            PDListModel.fetchAll()
            var wizard = open({ "modelIndex": 0, "initPage": page("AddSparePage") })
            compare(wizard.title, "Add a spare drive")
            verify(wizard.useCustomCloseEventHandler)
            verify(!wizard.currentPage.rightButton.enabled)
            mouseClick(freeDisk(wizard, 5))
            mouseClick(freeDisk(wizard, 4))
            compare(wizard.selectedDisks, [4, 5])
            shoot("ManageArrayWizard-spare")

            var spy = Qt.createQmlObject("import QtTest 1.2; SignalSpy { signalName: \"diskIDChanged\" }", test)
            spy.target = wizard.packageVDDSpareCmd
            var calls = NolvaSim.callCount("ZR_PD_FreeHD2DGSpare")
            mouseClick(wizard.currentPage.rightButton)
            compare(NolvaSim.callCount("ZR_PD_FreeHD2DGSpare"), calls + 2)
            compare(spy.count, 2)
            compare(spy.signalArguments[0][0], 4)
            compare(spy.signalArguments[1][0], 5)
            spy.destroy()
            tryCompare(root.wizardLoader, "item", null)
            compare(root.sidebar.opened, ["array 0"])
            // Both show as spares in the disk list without a refresh of the test's own: the
            // controller's two events, a second apart at most, differ only in the disk, and the
            // event list takes the second for the first.
            var spare = function(id) {
                for (var row = 0; row < PDListModel.rowCount(); ++row) {
                    var disk = PDListModel.get(row)
                    if (disk && disk.id === id)
                        return disk.isDedicatedSpare
                }
                return false
            }
            tryVerify(function() { return spare(4) && spare(5) }, 5000, "disks 4 and 5 listed as spares")
            verify(NolvaSim.waitUntil(function() {
                PackageVDListModel.fetchAll()
                return PackageVDListModel.get(0).spareDisks.length === 2
            }, 3000))
            compare(PackageVDListModel.get(0).spareDisks, [4, 5])
        }

        // The last array goes; its name, markup, shows literally.
        function test_6_deleteLast() {
            renameCommand.name = "<i>x</i>&amp;"
            compare(App.execCommand(renameCommand), 0)
            PackageVDListModel.fetchAll()
            compare(PackageVDListModel.get(0).name, "<i>x</i>&amp;")

            var wizard = open({ "modelIndex": 0, "initPage": page("DeletePage") })
            compare(wizard.title, "Delete <i>x</i>&amp;")
            compare(findChild(root, "wizardTitle").textFormat, Text.PlainText)
            var question = findChild(wizard, "deleteQuestion")
            compare(question.text, "Are you sure you want to delete <b>\"&lt;i&gt;x&lt;/i&gt;&amp;amp;\"</b>?")
            shoot("ManageArrayWizard-delete")

            var calls = NolvaSim.callCount("ZR_DG_Delete")
            mouseClick(wizard.currentPage.rightButton)
            verify(NolvaSim.callCount("ZR_DG_Delete") > calls)
            tryCompare(root.wizardLoader, "item", null)
            compare(root.sidebar.opened, ["overview"])
            verify(NolvaSim.waitUntil(function() { return PackageVDListModel.count === 0 }, 3000),
                   "no array is left")
        }

        // Opened for an array, the wizard closes when that array goes away under it.
        function test_7_guard() {
            createCommand.name = "Temp"
            compare(App.execCommand(createCommand), 0)
            verify(NolvaSim.waitUntil(function() {
                PackageVDListModel.fetchAll()
                return PackageVDListModel.count === 1
            }, 3000))
            var wizard = open({ "modelIndex": 0, "initPage": page("AddSparePage") })
            compare(PackageVDListModel.currentItem.name, "Temp")
            deleteCommand.packageVDID = PackageVDListModel.currentItem.id
            compare(App.execCommand(deleteCommand), 0)
            App.fetchAll()
            tryCompare(root.wizardLoader, "item", null)
            compare(root.sidebar.opened, [])
        }
    }
}
