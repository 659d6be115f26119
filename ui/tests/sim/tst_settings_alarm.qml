// scenario: usb-eight-bay.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "SimPages.js" as Sim

// The device settings of the eight-bay enclosure of usb-eight-bay.json, a kind that reports no
// audible-alarm support and whose alarm is on, through libzrbridge.so and the simulated
// controller: a change on the page and "Restore defaults" leave the alarm as it is.
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        width: 780
        height: 690
        color: "white"
    }

    Component {
        id: settingsComponent
        PageSettings {
            anchors.fill: parent
            applyDelay: 20
            fileDialogsInteractive: false
        }
    }

    TestCase {
        id: test
        name: "SimSettingsAlarm"
        when: windowShown

        function initTestCase() {
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
        }

        // The adapter as the controller answers now.
        function adapter() {
            AdapterListModel.extendCurrentItem()
            verify(AdapterListModel.currentItem !== null)
            return AdapterListModel.currentItem
        }

        // Clicks the control, waits until its command reached the controller and the page
        // unlocked.
        function apply(page, control) {
            var calls = NolvaSim.callCount("ZR_Adapter_SetConfig")
            wait(300) // a switch's handle slides to its place first
            mouseClick(control)
            verify(NolvaSim.waitUntil(function() {
                return NolvaSim.callCount("ZR_Adapter_SetConfig") > calls
            }, 60000), "the settings reached the controller")
            tryCompare(page, "locked", false, 60000)
        }

        function test_changesKeepTheAlarm() {
            verify(!adapter().supportAudibleAlarm)
            verify(adapter().alarmStatus)
            verify(adapter().autoRebuild)
            var page = Sim.show(test, settingsComponent, stage)

            apply(page, findChild(page, "settingsAutoRebuild"))
            verify(!adapter().autoRebuild, "the change arrived")
            verify(adapter().alarmStatus, "the alarm stays on after a change")

            apply(page, findChild(page, "settingsRestoreDefaults"))
            compare(adapter().syncSpeed, 125)
            verify(adapter().alarmStatus, "the alarm stays on after the default settings")
            page.destroy()
        }
    }
}
