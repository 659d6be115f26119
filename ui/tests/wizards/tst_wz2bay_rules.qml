import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import "qrc:/qml/Utils/VolumeNameRules.js" as VolumeNames
import "qrc:/qml/Utils/ModifyRAIDRules.js" as Rules

// The window-free rules of the two-bay modification: volume names and the acknowledgement
// codes, states and decisions.
TestCase {
    name: "Wz2bayRules"

    readonly property var lists: Rules.codeLists(EventTypes)

    function test_volumeNames_data() {
        return [
            { "tag": "one volume as typed", "names": ["Media"], "result": ["Media"] },
            { "tag": "blank becomes Nolva", "names": [""], "result": ["Nolva"] },
            { "tag": "white space only", "names": ["  \t "], "result": ["Nolva"] },
            { "tag": "two different", "names": ["A", "B"], "result": ["A", "B"] },
            { "tag": "two equal", "names": ["Data", "Data"], "result": ["Data 1", "Data 2"] },
            { "tag": "two blank", "names": ["", " "], "result": ["Nolva 1", "Nolva 2"] },
            { "tag": "blank equals the default", "names": ["Nolva", ""], "result": ["Nolva 1", "Nolva 2"] },
            { "tag": "equal but for case", "names": ["data", "Data"], "result": ["data", "Data"] },
            { "tag": "inner blanks kept", "names": [" My Disk "], "result": [" My Disk "] }
        ];
    }

    function test_volumeNames(data) {
        compare(VolumeNames.finalNames(data.names), data.result);
    }

    function test_volumeNameCharacters_data() {
        return [
            { "tag": "letters, digits, blank", "text": "Nolva 2", "valid": true },
            { "tag": "every sign", "text": "!@#$%^*()-_=+", "valid": true },
            { "tag": "empty", "text": "", "valid": true },
            { "tag": "19 characters", "text": "abcdefghijklmnopqrs", "valid": true },
            { "tag": "20 characters", "text": "abcdefghijklmnopqrst", "valid": false },
            { "tag": "quote", "text": "a\"b", "valid": false },
            { "tag": "ampersand", "text": "a&b", "valid": false },
            { "tag": "slash", "text": "a/b", "valid": false },
            { "tag": "non-ASCII", "text": "Müll", "valid": false },
            { "tag": "tag", "text": "<i>x</i>", "valid": false }
        ];
    }

    function test_volumeNameCharacters(data) {
        compare(VolumeNames.isValidName(data.text), data.valid);
    }

    function test_initialNames() {
        compare(VolumeNames.initialNames(false), ["Nolva"]);
        compare(VolumeNames.initialNames(true), ["Nolva 1", "Nolva 2"]);
    }

    function test_codeLists() {
        compare(lists.request, [256, 261, 512, 517, 522]);
        compare(lists.acknowledged, [257, 262, 513, 518, 523]);
        compare(lists.cancel, [258, 263, 514, 519, 524]);
        compare(lists.error, [259, 264, 515, 520, 525]);
        compare(lists.finished, [260, 265, 516, 521, 526]);
        compare(Rules.raidJBOD, EnumTypes.RAID_JBOD);
        compare(Rules.raidUndefined, EnumTypes.RAID_Undefined);
        compare(Rules.subDeviceDunmarrowDCv2PID0x1101, EnumTypes.SubDevice_Nolva_DunmarrowDCv2PID0x1101);
        compare(Rules.subDeviceWendrel, EnumTypes.SubDevice_Nolva_Wendrel);
    }

    function test_states_data() {
        return [
            { "tag": "request", "code": 512, "state": "confirmationWaiting", "main": "open" },
            { "tag": "acknowledged", "code": 523, "state": "confirmed", "main": "" },
            { "tag": "timeout", "code": 264, "state": "confirmationError", "main": "open" },
            { "tag": "cancel", "code": 519, "state": "confirmationCancel", "main": "" },
            { "tag": "finished", "code": 260, "state": "finished", "main": "format" },
            { "tag": "undefined", "code": EventTypes.Misc_Undefined, "state": "unsupported", "main": "" },
            { "tag": "create request", "code": 128, "state": "unsupported", "main": "" }
        ];
    }

    function test_states(data) {
        compare(Rules.stateFor(data.code, lists), data.state);
        compare(Rules.dispatchAction(data.code, lists, false), data.main);
        // With the dialog shown only the formatting start is left to the main screen.
        compare(Rules.dispatchAction(data.code, lists, true), data.main === "format" ? "format" : "");
    }

    function test_dialogTakes_data() {
        return [
            { "tag": "waiting takes acknowledged", "current": 256, "code": 257, "takes": true },
            { "tag": "waiting takes a second request", "current": 256, "code": 256, "takes": true },
            { "tag": "confirmed takes finished", "current": 523, "code": 526, "takes": true },
            { "tag": "timeout takes a new request", "current": 259, "code": 256, "takes": true },
            { "tag": "cancelled takes nothing", "current": 258, "code": 256, "takes": false },
            { "tag": "other MISC codes ignored", "current": 256, "code": 129, "takes": false },
            { "tag": "unsupported takes nothing", "current": -1, "code": 256, "takes": false }
        ];
    }

    function test_dialogTakes(data) {
        compare(Rules.dialogTakes(data.current, data.code, lists), data.takes);
    }

    function test_eventValues_data() {
        return [
            { "tag": "acknowledged, own request", "params": [255, 2, 1, 1, 1],
              "values": { "driveQuantity": 1, "previousRAID": 255, "wqtContextUsage": true,
                          "adapterSoftRebootPossible": true } },
            { "tag": "request from the device", "params": [1, 1, 2, 0, 0],
              "values": { "driveQuantity": 2, "previousRAID": 1, "wqtContextUsage": false,
                          "adapterSoftRebootPossible": false } },
            { "tag": "request without flags", "params": [1, 1, 2],
              "values": { "driveQuantity": 2, "previousRAID": 1, "wqtContextUsage": false,
                          "adapterSoftRebootPossible": false } },
            { "tag": "no drive count", "params": [1, 1],
              "values": { "driveQuantity": -1, "previousRAID": 1, "wqtContextUsage": false,
                          "adapterSoftRebootPossible": false } },
            { "tag": "no params", "params": [],
              "values": { "driveQuantity": -1, "previousRAID": -1, "wqtContextUsage": false,
                          "adapterSoftRebootPossible": false } }
        ];
    }

    function test_eventValues(data) {
        var values = Rules.eventValues(257, 1, data.params);
        compare(values.inputEventCode, 257);
        compare(values.acknowledgedRAID, 1);
        for (var key in data.values)
            compare(values[key], data.values[key], key);
    }

    function test_confirmedPlan_data() {
        var base = { "activeTaskCount": 0, "subDevice": 130, "previousRAID": 255,
                     "acknowledgedRAID": 1, "wqtContextUsage": true, "driveQuantity": 1 };
        function with_(changes) {
            var v = {};
            for (var k in base)
                v[k] = base[k];
            for (var c in changes)
                v[c] = changes[c];
            return v;
        }
        return [
            { "tag": "formats and closes", "v": base, "format": true, "close": true },
            { "tag": "tasks queued", "v": with_({ "activeTaskCount": 1 }), "format": false, "close": true },
            { "tag": "Wendrel JBOD to JBOD", "v": with_({ "subDevice": 128, "acknowledgedRAID": 255 }),
              "format": false, "close": false },
            { "tag": "Korvel JBOD to JBOD", "v": with_({ "acknowledgedRAID": 255, "driveQuantity": 2 }),
              "format": true, "close": true },
            { "tag": "requested elsewhere", "v": with_({ "wqtContextUsage": false }), "format": false, "close": true },
            { "tag": "unknown level", "v": with_({ "acknowledgedRAID": -1 }), "format": false, "close": true },
            { "tag": "no drive count", "v": with_({ "driveQuantity": -1 }), "format": false, "close": true },
            { "tag": "zero drives", "v": with_({ "driveQuantity": 0 }), "format": false, "close": true },
            { "tag": "DCv2 stays", "v": with_({ "subDevice": 133 }), "format": true, "close": false },
            { "tag": "DCv2 0x1101 stays", "v": with_({ "subDevice": 134, "wqtContextUsage": false }),
              "format": false, "close": false }
        ];
    }

    function test_confirmedPlan(data) {
        var plan = Rules.confirmedPlan(data.v);
        compare(plan.format, data.format, "format");
        compare(plan.close, data.close, "close");
    }

    function test_pictures_data() {
        return [
            { "tag": "Korvel", "sub": 130, "prompt": "power", "waiting": "Korvel_with_marked_power.png", "other": "Korvel_back_side.png" },
            { "tag": "Wendrel", "sub": 128, "prompt": "power", "waiting": "Wendrel_with_marked_power.png", "other": "Wendrel_TBT3.png" },
            { "tag": "Tundro RAID Pro", "sub": 129, "prompt": "pin", "waiting": "reset_tundroRaidPro.png", "other": "reset_tundroRaidPro_accepted.png" },
            { "tag": "Tundro RAID Shuttle", "sub": 131, "prompt": "pin", "waiting": "reset_tundroRaidShuttle.svg", "other": "reset_tundroRaidShuttle_accepted.svg" },
            { "tag": "Dunmarrow", "sub": 132, "prompt": "power", "waiting": "2tarn_Dock_Dunmarrow_with_marked_power.png", "other": "2tarn_Dock_Dunmarrow.png" },
            { "tag": "DCv2", "sub": 133, "prompt": "power", "waiting": "2tarn_Dock_Dunmarrow_with_marked_power.png", "other": "2tarn_Dock_Dunmarrow.png" },
            { "tag": "DCv2 0x1101", "sub": 134, "prompt": "power", "waiting": "2tarn_Dock_Dunmarrow_with_marked_power.png", "other": "2tarn_Dock_Dunmarrow.png" },
            { "tag": "twelve-bay", "sub": 4, "prompt": "", "waiting": "", "other": "" }
        ];
    }

    function test_pictures(data) {
        compare(Rules.promptKind(data.sub), data.prompt);
        compare(Rules.pictureName(data.sub, true), data.waiting);
        compare(Rules.pictureName(data.sub, false), data.other);
    }
}
