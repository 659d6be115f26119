import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Utils/ListRules.js" as ListRules

TestCase {
    name: "ListRules"

    function test_notificationListHeight_data() {
        return [
            { "tag": "room for 11.5 rows", "room": 506, "height": 11 * 44 },
            { "tag": "exactly 7 rows", "room": 308, "height": 7 * 44 },
            { "tag": "room for 3 rows", "room": 150, "height": 6 * 44 },
            { "tag": "no room", "room": -20, "height": 6 * 44 },
            { "tag": "no window", "room": Number.POSITIVE_INFINITY, "height": 6 * 44 },
            { "tag": "not a number", "room": NaN, "height": 6 * 44 }
        ];
    }

    function test_notificationListHeight(data) {
        compare(ListRules.notificationListHeight(data.room, 44, 6), data.height);
    }

    function test_allSlidersHigh_data() {
        return [
            { "tag": "all at High", "values": [250, 250, 250, 250, 250], "high": true },
            { "tag": "four at High", "values": [250, 250, 250, 250, 249], "high": false },
            { "tag": "above High", "values": [251, 250, 300, 250, 250], "high": true },
            { "tag": "one undefined", "values": [250, 250, undefined, 250, 250], "high": false },
            { "tag": "none", "values": [], "high": false }
        ];
    }

    function test_allSlidersHigh(data) {
        compare(ListRules.allSlidersHigh(data.values), data.high);
    }

    function test_alias_data() {
        return [
            { "tag": "empty", "text": "", "valid": true },
            { "tag": "19 characters", "text": "abcdefghij123456789", "valid": true },
            { "tag": "20 characters", "text": "abcdefghij1234567890", "valid": false },
            { "tag": "20 with blanks and signs", "text": "My Box !@#$%^*()-_=+", "valid": false },
            { "tag": "signs", "text": "Box !@#$%^*()-_=+", "valid": true },
            { "tag": "ampersand", "text": "A&B", "valid": false },
            { "tag": "markup", "text": "<b>Box</b>", "valid": false },
            { "tag": "not ASCII", "text": "Bo\u00e9te", "valid": false },
            { "tag": "dot", "text": "v1.0", "valid": false }
        ];
    }

    function test_alias(data) {
        compare(ListRules.isValidAlias(data.text), data.valid);
    }

    // Disk rows as the disk list's flags describe them.
    function disk(flags) {
        var row = { "isFree": false, "isAssigned": false, "isDedicatedSpare": false,
                    "isGlobalSpare": false };
        for (var key in flags)
            row[key] = flags[key];
        return row;
    }

    function test_diskRole_data() {
        return [
            { "tag": "none", "disk": null, "role": "", "title": "plain", "actions": "" },
            { "tag": "free", "disk": disk({ "isFree": true }), "role": "free", "title": "plain",
              "actions": "mediaPatrol addSpare addToArray" },
            { "tag": "in an array", "disk": disk({ "isAssigned": true }), "role": "assigned",
              "title": "plain", "actions": "checkDisk" },
            { "tag": "dedicated spare", "disk": disk({ "isDedicatedSpare": true }),
              "role": "dedicatedSpare", "title": "spare", "actions": "mediaPatrol removeSpare" },
            { "tag": "global spare", "disk": disk({ "isGlobalSpare": true }), "role": "globalSpare",
              "title": "globalSpare", "actions": "mediaPatrol addToArray removeGlobalSpare" },
            { "tag": "global spare in an array", "disk": disk({ "isGlobalSpare": true, "isAssigned": true }),
              "role": "assigned", "title": "plain", "actions": "checkDisk" },
            { "tag": "dedicated spare in an array",
              "disk": disk({ "isDedicatedSpare": true, "isAssigned": true }), "role": "assigned",
              "title": "plain", "actions": "checkDisk" }
        ];
    }

    function test_diskRole(data) {
        var role = ListRules.diskRole(data.disk);
        compare(role, data.role);
        compare(ListRules.diskTitleKind(data.disk), data.title);
        compare(ListRules.actionsForRole(role).join(" "), data.actions);
    }

    function test_spareEntries_data() {
        var arrays = [{ "id": 0, "name": "A0", "disks": [0, 1] },
                      { "id": 1, "name": "A1", "disks": [2, 3] }];
        return [
            { "tag": "one array", "arrays": [arrays[0]], "fits": [true], "count": 1,
              "names": "A0", "available": 1, "initial": 0 },
            { "tag": "two arrays, the disk fits one", "arrays": arrays, "fits": [true, false],
              "count": 2, "names": "A0 Global spare", "available": 1, "initial": -1 },
            { "tag": "two arrays, fits none", "arrays": arrays, "fits": [false, false],
              "count": 2, "names": "Global spare", "available": 0, "initial": -1 },
            { "tag": "no array takes spares", "arrays": [], "fits": [], "count": 1, "names": "",
              "available": 0, "initial": -1 }
        ];
    }

    function test_spareEntries(data) {
        var asked = 0;
        var built = ListRules.spareEntries(data.arrays, function (disks) {
            return data.fits[asked++];
        }, data.count, 7, "Global spare");
        compare(built.entries.map(function (entry) { return entry.name; }).join(" "), data.names);
        compare(built.availableArrayCount, data.available);
        compare(ListRules.initialChoice(built.availableArrayCount, data.count), data.initial);
        var global = built.entries.filter(function (entry) { return entry.global; });
        if (global.length > 0)
            compare(global[0].id, 7);
    }

    function test_valuePresent_data() {
        return [
            { "tag": "text", "value": "1.2", "present": true },
            { "tag": "empty text", "value": "", "present": false },
            { "tag": "zero", "value": 0, "present": false },
            { "tag": "number", "value": 8, "present": true },
            { "tag": "negative", "value": -1, "present": false },
            { "tag": "undefined", "value": undefined, "present": false }
        ];
    }

    function test_valuePresent(data) {
        compare(ListRules.valuePresent(data.value), data.present);
    }
}
