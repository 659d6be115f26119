// scenario: wizard-wzmanage-arrays.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "../sim/SimPages.js" as Sim

// A wizard opened on one enclosure's array or disk when that enclosure leaves: Studio
// (wizard-wzmanage-arrays.json, adapter 0) and Vault (plugged here, adapter 1) hold an array and
// disks with the same numbers. Vault is chosen, the wizard opened on its item, Vault unplugged and
// the adapter list refreshed before any event poll (as the overview's rescan does); then the
// wizard's action, if it is still open. The simulated controller's call log must show no command
// on Studio. Through libzrbridge.so and the simulated controller.
HarnessRoot {
    id: root

    // Set by a dialog's callback that must not run once its enclosure has left.
    property bool changeApplied: false

    Rescan { id: rescanCommand }

    TestCase {
        id: test
        name: "WzArrayLeaving"
        when: windowShown

        readonly property string wizards: "qrc:///qml/Wizards/"
        readonly property string studio: "NV8T25M00811"
        readonly property string vault: "NV8T25M00922"
        readonly property string neighbour: "NV8T25M00933"

        // Same array and disk numbers as Studio's; Vault's adapter id is 1, the neighbour's 2.
        function enclosure(serial, alias, diskSerial, arrayName) {
            var disks = [];
            for (var id = 1; id <= 4; ++id)
                disks.push({ "id": id, "port": id - 1, "model": "NVD-4000NS", "serial": diskSerial + id,
                             "firmware": "SC61", "sizeKiB": 3906250000, "features": 241, "linkSpeed": 3 });
            return {
                "serial": serial, "alias": alias, "subDevice": 1, "maxPd": 8, "maxTransferKiB": 32,
                "link": "thunderbolt", "vendorId": 7770, "subVendorId": 7770, "deviceId": 2561,
                "portCount": 8, "revision": 2, "stripeSizes": [16, 32, 64, 128, 256],
                "raidLevels": [0, 1, 5], "advancedFeatures2": 2, "nxpVersion": [1, 2, 0, 5],
                "disks": disks,
                "arrays": [{ "dgId": 0, "ldId": 0, "name": arrayName, "raid": 1, "members": [1, 2],
                             "stripeKiB": 64, "vdCache": 0, "pdCache": 1, "status": 15 }]
            };
        }

        function initTestCase() {
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1);
        }

        function cleanup() {
            root.resetHarness();
            for (var id = AdapterListModel.count - 1; id >= 1; --id)
                NolvaSim.unplugAdapter(id);
            list(1);
            NolvaSim.clearFaults();
        }

        // One listing after a rescan; the list then holds `count` enclosures.
        function list(count) {
            compare(App.execCommand(rescanCommand), EnumTypes.Error_NoError);
            AdapterListModel.fetchAll();
            compare(AdapterListModel.count, count, "enclosures listed");
        }

        // Vault (and the neighbour, when asked) plugged beside Studio, and Vault chosen.
        function chooseVault(withNeighbour) {
            verify(NolvaSim.plugAdapter(enclosure(vault, "Vault", "VA", "Vault data")));
            if (withNeighbour)
                verify(NolvaSim.plugAdapter(enclosure(neighbour, "Annex", "AN", "Annex data")));
            list(withNeighbour ? 3 : 2);
            AdapterListModel.extendItem(vault);
            compare(AdapterListModel.currentItem.serial, vault);
            compare(PackageVDListModel.count, 1);
            compare(PackageVDListModel.get(0).name, "Vault data");
            compare(PDListModel.count, 4);
        }

        function openWizard(path, properties) {
            root.showWizard(wizards + path, properties);
            var wizard = root.wizardLoader.item;
            verify(wizard !== null, path);
            Frames.waitFor(wizard);
            return wizard;
        }

        // The commands each wizard's action sends (the first one always), and how it is taken.
        function actionCases() {
            return [
                { tag: "initialize", path: "ArrayMaintenance/InitializeArraySingleWizard.qml",
                  properties: { "modelIndex": 0 }, title: "Initialize Vault data",
                  commands: ["ZR_LD_StartINIT"],
                  act: function (wizard) { wizard.initialize(); } },
                { tag: "manage array: delete", path: "ManageArray/ManageArrayWizard.qml",
                  properties: { "modelIndex": 0,
                                "initPage": "qrc:///qml/Wizards/ManageArray/DeletePage.qml" },
                  title: "Delete Vault data", commands: ["ZR_LD_Delete", "ZR_DG_Delete"],
                  act: function (wizard) { wizard.deleteArray(); } },
                { tag: "disk check", path: "MediaPatrolPD/MediaPatrolPDWizard.qml",
                  properties: { "modelIndex": 0 }, title: "Disk 1", commands: ["ZR_PD_StartMediaPatrol"],
                  ready: function (wizard) { return wizard.manageHelper.canRunMediaPatrol; },
                  act: function (wizard) { wizard.runDiskCheck(); } }
            ];
        }

        // The adapter ids the logged calls of `command` addressed.
        function addressed(command) {
            return NolvaSim.calls(command).map(function (call) { return call[0]; });
        }

        function test_enclosureLeaves_data() {
            return actionCases();
        }

        function test_enclosureLeaves(data) {
            chooseVault(false);
            var wizard = openWizard(data.path, data.properties);
            compare(wizard.title, data.title);
            if (data.ready)
                verify(data.ready(wizard), "the action is offered on Vault");
            NolvaSim.setCallLogEnabled(true);
            NolvaSim.clearCallLog();

            verify(NolvaSim.unplugAdapter(1));
            list(1);
            compare(AdapterListModel.currentItem.serial, studio);
            var open = root.wizardLoader.item === wizard;
            if (open)
                data.act(wizard);

            for (var i = 0; i < data.commands.length; ++i)
                compare(addressed(data.commands[i]), [], data.commands[i] + " reached no other enclosure");
            verify(!open, "the wizard closed when Vault left (title then: "
                   + (open ? wizard.title : "") + ")");
            PackageVDListModel.fetchAll();
            compare(PackageVDListModel.get(0).name, "Media");
        }

        // A neighbour leaving changes nothing for the wizard: it stays, and its action reaches
        // Vault.
        function test_neighbourLeaves_data() {
            return actionCases();
        }

        function test_neighbourLeaves(data) {
            chooseVault(true);
            var wizard = openWizard(data.path, data.properties);
            NolvaSim.setCallLogEnabled(true);
            NolvaSim.clearCallLog();

            verify(NolvaSim.unplugAdapter(2));
            list(2);
            compare(AdapterListModel.currentItem.serial, vault);
            compare(root.wizardLoader.item, wizard, "the wizard stays on Vault");
            compare(wizard.title, data.title);
            data.act(wizard);
            compare(addressed(data.commands[0]), [1], data.commands[0] + " reached Vault");
        }

        // Twins: Vault plugged with Studio's serial, so that only what each holds (its alias and
        // its disks) tells them apart, Vault chosen and the Initialize wizard open on its array;
        // then one rescan that numbers the enclosures anew. Where Vault is still attached the
        // wizard stays and the Initialize reaches Vault at its new number; where another took its
        // number, the wizard closes and nothing is sent.
        function test_twinsRenumbered_data() {
            return [
                { tag: "Vault swapped for a twin at its number", unplug: [1],
                  plug: [enclosure(studio, "Newcomer", "NC", "Newcomer data")], order: [], vaultAt: -1 },
                { tag: "a twin with Vault's alias on other disks at its number", unplug: [1],
                  plug: [enclosure(studio, "Vault", "CO", "Copy data")], order: [], vaultAt: -1 },
                { tag: "the twins back in reverse order", unplug: [], plug: [], order: [1, 0],
                  vaultAt: 0 },
                { tag: "a twin arriving before Vault", unplug: [],
                  plug: [enclosure(studio, "Newcomer", "NC", "Newcomer data")], order: [0, 2, 1],
                  vaultAt: 2 }
            ];
        }

        // The key the enclosure of this alias is listed by.
        function keyOf(alias) {
            for (var id = 0; id < AdapterListModel.count; ++id) {
                if (AdapterListModel.get(id).alias === alias)
                    return AdapterListModel.get(id).serial;
            }
            return "";
        }

        // Runs last (the cases run in name order): Studio keeps a twin key from its first twin on.
        function test_twinsRenumbered(data) {
            compare(AdapterListModel.count, 1);
            var studioAlias = AdapterListModel.get(0).alias;
            verify(NolvaSim.plugAdapter(enclosure(studio, "Vault", "VA", "Vault data")));
            list(2);
            var vaultKey = keyOf("Vault");
            verify(vaultKey.indexOf(studio + "\ufffd (#") === 0, vaultKey);
            AdapterListModel.extendItem(vaultKey);
            compare(AdapterListModel.currentItem.serial, vaultKey);
            PackageVDListModel.fetchAll();
            compare(PackageVDListModel.get(0).name, "Vault data");
            var wizard = openWizard("ArrayMaintenance/InitializeArraySingleWizard.qml", { "modelIndex": 0 });
            compare(wizard.title, "Initialize Vault data");
            NolvaSim.setCallLogEnabled(true);
            NolvaSim.clearCallLog();

            for (var u = 0; u < data.unplug.length; ++u)
                verify(NolvaSim.unplugAdapter(data.unplug[u]));
            for (var p = 0; p < data.plug.length; ++p)
                verify(NolvaSim.plugAdapter(data.plug[p]));
            NolvaSim.reorderAdapters(data.order);
            list(2 - data.unplug.length + data.plug.length);
            var open = root.wizardLoader.item === wizard;
            if (open)
                wizard.initialize();
            if (data.vaultAt < 0) {
                compare(addressed("ZR_LD_StartINIT"), [], "the Initialize reached no other enclosure");
                verify(!open, "the wizard closed when Vault's number went to another");
                verify(AdapterListModel.currentItem.serial !== vaultKey, "Vault's key names no other");
            } else {
                compare(AdapterListModel.currentItem.serial, vaultKey);
                verify(open, "the wizard stays on Vault");
                compare(addressed("ZR_LD_StartINIT"), [data.vaultAt], "the Initialize reached Vault");
            }
            // Studio back at number 0 for the next case.
            var studioAt = -1;
            for (var id = 0; id < AdapterListModel.count; ++id) {
                if (AdapterListModel.get(id).alias === studioAlias)
                    studioAt = id;
            }
            if (studioAt > 0) {
                NolvaSim.reorderAdapters([studioAt]);
                list(AdapterListModel.count);
            }
        }

        // Every other wizard that acts on the current enclosure, its arrays or disks closes when
        // the enclosure leaves, whatever its numbers; a popup-slot wizard as well.
        function test_otherWizardsClose_data() {
            return [
                { tag: "array details", path: "ArrayInfo/ArrayInfoWizard.qml", properties: { "modelIndex": 0 } },
                { tag: "disk details", path: "SinglePDInfo/SinglePDInfoWizard.qml", properties: { "modelIndex": 0 } },
                { tag: "add global spare", path: "AddGlobalSpareToArray/AddGlobalSpareToArrayWizard.qml",
                  properties: { "modelIndex": 3 } },
                { tag: "remove spare", path: "RemoveDiskAsSpare/RemoveDiskAsSpareWizard.qml",
                  properties: { "modelIndex": 3 } },
                { tag: "manage array, no row", path: "ManageArray/ManageArrayWizard.qml", properties: {} },
                { tag: "initialize, no row", path: "ArrayMaintenance/InitializeArraySingleWizard.qml",
                  properties: {} },
                { tag: "disk check, no row", path: "MediaPatrolPD/MediaPatrolPDWizard.qml", properties: {} },
                { tag: "schedule", path: "Schedule/ScheduleWizard.qml", properties: {} },
                { tag: "create array", path: "CreateArray/CreateArrayWizard.qml", properties: {} },
                { tag: "rename array", path: "RenameArray/RenameArrayWizard.qml",
                  properties: { "arrayName": "Vault data", "callback": function () { return true; } } },
                { tag: "RAID broken", path: "Warnings/RAIDBrokenWarning.qml", properties: {} },
                { tag: "sliders warning", path: "AdapterSettings/NotOptimalSlidersSetting.qml",
                  properties: { "applyChangesCallback": function () { root.changeApplied = true; } } },
                { tag: "SMART warning", path: "AdapterSettings/SMARTPollingReducePerformanceWarning.qml",
                  properties: { "applyChangesCallback": function () {}, "discardChangesCallback": function () {} } },
                { tag: "disk check running", path: "Warnings/MediaPatrolPdIsRunningWarning.qml", popup: true,
                  properties: { "activityName": "Background initialization", "callback": function () {} } }
            ];
        }

        function test_otherWizardsClose(data) {
            chooseVault(false);
            root.changeApplied = false;
            var slot = data.popup ? root.popupLoader : root.wizardLoader;
            if (data.popup)
                root.popupLoader.showPopup(wizards + data.path, data.properties);
            else
                root.showWizard(wizards + data.path, data.properties);
            var wizard = slot.item;
            verify(wizard !== null, data.path);
            Frames.waitFor(wizard);

            verify(NolvaSim.unplugAdapter(1));
            list(1);
            compare(slot.item, null, "the wizard closed when Vault left");
            // Closed by its guard, a dialog applies nothing to the enclosure now current.
            verify(!root.changeApplied, "a change asked for on Vault reached no other enclosure");
        }

        // The guard comes with the wizard's base: a wizard that says nothing about it (the bare
        // harness wizard, dialogs that never named a guard) closes when Vault leaves, one opened
        // on a row as well; a wizard that acts on no enclosure says so and stays.
        function test_baseGuard_data() {
            var bare = Qt.resolvedUrl("../qml/harness/SlotWizard.qml");
            return [
                { tag: "bare wizard", url: bare, properties: { "tag": "bare" }, stays: false },
                { tag: "bare wizard on a row", url: bare, stays: false,
                  properties: { "tag": "row", "guardedList": PackageVDListModel, "modelIndex": 0 } },
                { tag: "device details", url: wizards + "AdapterInfo/AdapterInfo.qml", properties: {},
                  stays: false },
                { tag: "sleep mode", url: wizards + "Warnings/SleepModeWarning.qml", popup: true, stays: false,
                  properties: { "callback": function () { root.changeApplied = true; } } },
                { tag: "bare wizard, opted out", url: bare, stays: true,
                  properties: { "tag": "kept", "outlivesEnclosureChange": true } },
                { tag: "licence details", url: wizards + "LicenseDetails/LicenseDetails.qml", properties: {},
                  stays: true },
                { tag: "mail server", url: wizards + "Warnings/MailServerUnreachable.qml", popup: true,
                  properties: {}, stays: true }
            ];
        }

        function test_baseGuard(data) {
            chooseVault(false);
            root.changeApplied = false;
            var slot = data.popup ? root.popupLoader : root.wizardLoader;
            if (data.popup)
                root.popupLoader.showPopup(data.url, data.properties);
            else
                root.showWizard(data.url, data.properties);
            var wizard = slot.item;
            verify(wizard !== null, data.tag);
            Frames.waitFor(wizard);

            verify(NolvaSim.unplugAdapter(1));
            list(1);
            compare(AdapterListModel.currentItem.serial, studio);
            if (data.stays) {
                compare(slot.item, wizard, "the wizard outlived the change of enclosure");
                verify(wizard.visible);
            } else {
                compare(slot.item, null, "the wizard closed when Vault left");
            }
            verify(!root.changeApplied, "nothing asked for on Vault was applied");
        }
    }
}
