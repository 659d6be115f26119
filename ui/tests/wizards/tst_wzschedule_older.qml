import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../qml/harness/UiLog.js" as UiLog
import "../qml/ArrayFixtures.js" as Fixtures

// The schedule wizard over a device layer that does not know the question whether an enclosure
// may hold schedules, as an earlier library: the question goes unanswered and nothing is added
// to ask it, the wizard says nothing when it opens, and a Save is answered as before.
HarnessRoot {
    id: root

    readonly property string wizardUrl: "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml"

    TestCase {
        id: test
        name: "WzScheduleOlderLibrary"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            App.init()
        }

        function init() {
            TestBackend.reset()
            root.resetHarness()
            Fixtures.script(TestBackend, [{ "subDevice": EnumTypes.SubDevice_Nolva_8tarn }],
                            [{ "id": 0, "name": "Data", "raid": 5, "status": 15, "disks": [1, 2, 3],
                               "features": ["SupportConsistencyCheckArray"] }], [], [])
            verify(AdapterListModel.fetchAll())
            PackageVDListModel.fetchAll()
            PackageVDListModel.extendItem(0)
            ScheduleListModel.fetchAll()
        }

        function calls(part) {
            return TestBackend.callLog().filter(function (entry) { return entry.indexOf(part) >= 0 })
        }

        function shoot(name) {
            var path = TestFiles.outputFolder + "/" + name + ".png"
            grabImage(root).save(path)
            verify(TestFiles.fileSize(path) > 0, path)
        }

        function test_saysNothingAtOpeningAndSaveIsAnsweredAsBefore() {
            // The earlier library refuses an add for an enclosure whose serial another one
            // reports too with 19; here it refuses every add so.
            TestBackend.setCommandCode(EnumTypes.Error_NotSupported)
            TestBackend.clearCallLog()
            root.showWizard(root.wizardUrl, { "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_CheckOnly,
                                              "scheduleType": EnumTypes.Schedule_Daily })
            tryVerify(function() { return root.wizardLoader.item !== null && root.wizardLoader.item.currentPage !== null })
            var wizard = root.wizardLoader.item
            tryVerify(function() { return calls("getCondition(<GetScheduleSupport>").length === 1 }, 2000,
                      "asked once at opening")
            Frames.waitFor(root)
            compare(root.popupLoader.item, null, "no notice at opening")
            compare(calls("sendCommand(<AddSchedule").length, 0, "nothing added to ask")
            verify(wizard.activeFocus, "the wizard holds the keyboard")
            shoot("ScheduleWizard-older-library-opening")

            TestLog.clear()
            mouseClick(wizard.currentPage.rightButton)
            UiLog.expect(test, TestLog, "warning", "Schedule: the job was not added")
            tryVerify(function() { return root.popupLoader.item !== null && root.popupLoader.item.currentPage !== null },
                      5000, "a notice over the wizard")
            Frames.waitFor(root)
            compare(root.popupLoader.item.noticeTitle, "Schedule not added")
            compare(root.popupLoader.item.text,
                    "Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.")
            shoot("ScheduleWizard-older-library-refused")
            compare(calls("sendCommand(<AddSchedule").length, 1)
            mouseClick(root.popupLoader.item.currentPage.rightButton)
            tryCompare(root.popupLoader, "item", null)
            compare(root.wizardLoader.item, wizard, "the wizard stays open")
            mouseClick(wizard.currentPage.leftButton)
            tryCompare(root.wizardLoader, "item", null)
        }
    }
}
