// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "qrc:/qml/Controls"
import "../qml/harness"
import "SimPages.js" as Sim

// A day's use of the default enclosures through libzrbridge.so and the simulated controller:
// a background task that runs to its end leaves the enclosure's disk error among the bell's
// newest events, and settings writes on each controller kind raise no alarm event while the
// alarm stays as it was.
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

    // The header's bell, whose drop-down lists the selected enclosure's newest events.
    BellNotificationsPopup {
        id: bell
        visible: false
    }

    TestCase {
        id: test
        name: "SimDefaultDay"
        when: windowShown

        property int marker: 86400 * 3

        function initTestCase() {
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 10)
        }

        function cleanup() {
            root.resetHarness()
        }

        function select(serial) {
            AdapterListModel.extendItem(serial)
            tryVerify(function() {
                return AdapterListModel.currentItem !== null
                        && AdapterListModel.currentItem.serial === serial
            }, 5000, "selected " + serial)
            PackageVDListModel.fetchAll()
            PDListModel.fetchAll()
        }

        // The rows of the enclosure that `accept` takes (a row's class is a value of its
        // enumeration type: compare it as a number).
        function eventsOf(serial, accept) {
            var found = []
            for (var i = 0; i < EventListModel.count; ++i) {
                var e = EventListModel.get(i)
                if (e.adapterSN === serial && accept(e))
                    found.push(e.description)
            }
            return found
        }

        // The bell's rows that `accept` takes.
        function bellErrors(accept) {
            var found = []
            var events = bell.eventProxy
            for (var row = 0; row < events.count; ++row) {
                if (accept(events.get(row)))
                    found.push(events.get(row).description)
            }
            return found
        }

        // Polls until an event pushed into the controller's log after everything before it
        // has arrived, so that every event raised before it has arrived too.
        function drainEvents(adapterId, serial) {
            marker += 1
            var stamp = marker
            verify(NolvaSim.pushEvent(adapterId, { "class": EnumTypes.EvtClass_HD, "code": 16,
                                                   "device": 1, "timeStamp": stamp }) > 0)
            verify(NolvaSim.waitUntil(function() {
                NotificationReceiver.fetchAllEvents()
                return eventsOf(serial, function(e) { return e.timeStamp === stamp }).length === 1
            }, 10000), "the marker event of " + serial + " arrives")
        }

        // Clicks the control (or accepts the field), waits until the write reached the
        // controller and the page unlocked.
        function write(page, act) {
            var calls = NolvaSim.callCount("ZR_Adapter_SetConfig")
            act()
            verify(NolvaSim.waitUntil(function() {
                return NolvaSim.callCount("ZR_Adapter_SetConfig") > calls
            }, 60000), "the settings reached the controller")
            tryCompare(page, "locked", false, 60000)
        }

        function test_bellKeepsTheErrorThroughATaskToItsEnd() {
            var vault = "NV12T24C0021"
            select(vault)
            drainEvents(2, vault)
            var isError = function(e) {
                return Number(e.evtClass) === EnumTypes.EvtClass_HD && e.code === EventTypes.HD_RW_ERROR
            }
            compare(eventsOf(vault, isError).length, 1, "the scenario's disk error")
            var isProgress = function(e) {
                return Number(e.evtClass) === EnumTypes.EvtClass_VD
                        && e.code === EventTypes.VD_INIT_BACK_PROGRESS
            }
            var isEnd = function(e) {
                return Number(e.evtClass) === EnumTypes.EvtClass_VD
                        && e.code === EventTypes.VD_INIT_BACK_COMPLETE
            }
            var ends = eventsOf(vault, isEnd).length
            compare(bellErrors(isError).length, 1, "the disk error is in the bell before the task")

            // "Archive" initialises from 40 %: the task clock's steps, polled as the program does.
            for (var percent = 40; percent < 100; ++percent) {
                NolvaSim.tick(1)
                if (percent % 5 === 0)
                    NotificationReceiver.fetchAllEvents()
            }
            verify(NolvaSim.waitUntil(function() {
                NotificationReceiver.fetchAllEvents()
                return eventsOf(vault, isEnd).length === ends + 1
            }, 10000), "the initialisation ended")

            var progress = eventsOf(vault, isProgress)
            verify(progress.length > 0 && progress.length <= 6,
                   progress.length + " progress rows for 60 % of a task")
            compare(bellErrors(isError).length, 1, "the disk error is among the bell's newest events")
        }

        // Studio and Vault have their alarm on, Travel off; only Vault's kind reports the alarm.
        function test_settingsWritesRaiseNoAlarmEvent_data() {
            return [
                { tag: "Studio", serial: "NV8T23A00117", adapterId: 0 },
                { tag: "Travel", serial: "NV5T23B00342", adapterId: 1 },
                { tag: "Vault", serial: "NV12T24C0021", adapterId: 2 }
            ]
        }

        function test_settingsWritesRaiseNoAlarmEvent(data) {
            select(data.serial)
            drainEvents(data.adapterId, data.serial)
            var isAlarm = function(e) {
                return Number(e.evtClass) === EnumTypes.EvtClass_ADAPTER
                        && (e.code === EventTypes.Adapter_ALARM_TURN_ON
                            || e.code === EventTypes.Adapter_ALARM_TURN_OFF)
            }
            var before = eventsOf(data.serial, isAlarm)
            var alarm = AdapterListModel.currentItem.alarmStatus
            var page = Sim.show(test, settingsComponent, stage)

            if (AdapterListModel.currentItem.supportAlias) {
                var field = findChild(page, "settingsAlias")
                write(page, function() {
                    field.text = data.tag + " Two"
                    field.accepted()
                })
                AdapterListModel.extendCurrentItem()
                compare(AdapterListModel.currentItem.alias, data.tag + " Two")
            }
            write(page, function() { mouseClick(findChild(page, "settingsRestoreDefaults")) })
            page.destroy()

            drainEvents(data.adapterId, data.serial)
            compare(eventsOf(data.serial, isAlarm), before)
            AdapterListModel.extendCurrentItem()
            compare(AdapterListModel.currentItem.alarmStatus, alarm, "the alarm as it was")
        }
    }
}
