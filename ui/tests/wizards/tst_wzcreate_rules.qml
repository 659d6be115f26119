import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Utils/CreateArrayRules.js" as Rules

// The create-array wizard's window-free rules, as tables.
TestCase {
    name: "CreateArrayRules"

    function test_defaultName_data() {
        return [
            { tag: "no array", names: [], name: "Array 01" },
            { tag: "01 and 07", names: ["Array 01", "Array 07", "Media"], name: "Array 08" },
            { tag: "seven characters", names: ["Array 7"], name: "Array 01" },
            { tag: "a letter", names: ["Array 1x", "Array x1"], name: "Array 01" },
            { tag: "09", names: ["Array 09"], name: "Array 10" },
            { tag: "two digits on", names: ["Array 10", "Array 42"], name: "Array 43" },
            { tag: "other prefix", names: ["array 05", "Arrays05", " Array 5"], name: "Array 01" },
            { tag: "three digits", names: ["Array 123"], name: "Array 01" },
            { tag: "99", names: ["Array 99"], name: "Array 100" }
        ]
    }

    function test_defaultName(data) {
        compare(Rules.defaultArrayName(data.names), data.name)
    }

    function test_optimized_data() {
        return [
            { tag: "1 and 2 of 12", twelve: true, ids: [1, 2], optimized: false },
            { tag: "2 and 3 of 12", twelve: true, ids: [2, 3], optimized: true },
            { tag: "odd ones of 12", twelve: true, ids: [1, 3, 5, 7], optimized: true },
            { tag: "3, 4 among six", twelve: true, ids: [0, 3, 4, 6, 8, 10], optimized: false },
            { tag: "seven disks", twelve: true, ids: [0, 1, 2, 3, 4, 5, 6], optimized: true },
            { tag: "apart", twelve: true, ids: [1, 5, 2], optimized: true },
            { tag: "other model", twelve: false, ids: [1, 2], optimized: true },
            { tag: "nothing chosen", twelve: true, ids: [], optimized: true }
        ]
    }

    function test_optimized(data) {
        compare(Rules.isOptimized(data.twelve, data.ids), data.optimized)
    }

    function test_quickChoices() {
        compare(Rules.quickRaid(2), 1)
        compare(Rules.quickRaid(3), 5)
        compare(Rules.quickRaid(8), 5)
        var stripes = ["16 K", "64 K", "128 K", "256 K", "1 M"]
        compare(Rules.quickStripeIndex(stripes, true, "128 K"), 2)
        compare(Rules.quickStripeIndex(["64 K", "256 K"], true, "128 K"), 0)
        compare(Rules.quickStripeIndex(stripes, false, "128 K"), 4)
        compare(Rules.quickStripeIndex([], false, "128 K"), -1)
        compare(Rules.indexOfText(stripes, "256 K"), 3)
        compare(Rules.indexOfText(stripes, "512 K"), -1)
        // Init values in the model's order: Quick, ForeGround, BackGround, None.
        compare(Rules.quickInitIndex([0, 1, 2, 3]), 0)
        compare(Rules.quickInitIndex([2, 0]), 1)
        compare(Rules.quickInitIndex([1, 2, 3]), 2)
        compare(Rules.quickInitIndex([]), -1)
    }

    function test_autoFormat_data() {
        return [
            { tag: "thunderbolt", init: 2, link: 0, ids: [2, 3], possible: true },
            { tag: "foreground", init: 1, link: 0, ids: [1, 2], possible: false },
            { tag: "usb with disk 1", init: 0, link: 1, ids: [0, 1], possible: true },
            { tag: "usb without disk 1", init: 2, link: 1, ids: [2, 3], possible: false },
            { tag: "usb foreground", init: 1, link: 1, ids: [1, 2], possible: false },
            { tag: "unknown link", init: 3, link: -1, ids: [4, 5], possible: true }
        ]
    }

    function test_autoFormat(data) {
        compare(Rules.autoFormatPossible(data.init, data.link, data.ids), data.possible)
    }

    function test_mergeRaidLevels_data() {
        var supported = [{ label: "RAID 0", type: 0, description: "a" },
                         { label: "RAID 1", type: 1, description: "b" },
                         { label: "RAID 5", type: 5, description: "c" },
                         { label: "RAID 10", type: 16, description: "d" }]
        return [
            { tag: "none computed", supported: supported, computed: [],
              enabled: [false, false, false, false], sizes: [0, 0, 0, 0] },
            { tag: "two disks", supported: supported,
              computed: [{ type: 0, availableSize: 8, mirrorSize: 0, paritySize: 0 },
                         { type: 1, availableSize: 4, mirrorSize: 4, paritySize: 0 }],
              enabled: [true, true, false, false], sizes: [8, 4, 0, 0] },
            { tag: "gap", supported: supported,
              computed: [{ type: 0, availableSize: 12, mirrorSize: 0, paritySize: 0 },
                         { type: 5, availableSize: 8, mirrorSize: 0, paritySize: 4 }],
              enabled: [true, false, true, false], sizes: [12, 0, 8, 0] },
            // An entry out of the supported order is never matched: the cursor only moves on.
            { tag: "out of order", supported: supported,
              computed: [{ type: 16, availableSize: 8, mirrorSize: 8, paritySize: 0 },
                         { type: 0, availableSize: 16, mirrorSize: 0, paritySize: 0 }],
              enabled: [false, false, false, true], sizes: [0, 0, 0, 8] },
            { tag: "nothing supported", supported: [],
              computed: [{ type: 0, availableSize: 8, mirrorSize: 0, paritySize: 0 }],
              enabled: [], sizes: [] }
        ]
    }

    function test_mergeRaidLevels(data) {
        var merged = Rules.mergeRaidLevels(data.supported, data.computed)
        compare(merged.map(function(e) { return e.enabled }), data.enabled)
        compare(merged.map(function(e) { return e.availableSize }), data.sizes)
        compare(merged.map(function(e) { return e.label }),
                data.supported.map(function(e) { return e.label }))
    }

    function test_texts() {
        compare(Rules.redundancyKind(4, 2), "mirrorParity")
        compare(Rules.redundancyKind(4, 0), "mirror")
        compare(Rules.redundancyKind(0, 2), "parity")
        compare(Rules.redundancyKind(0, 0), "none")
        compare(Rules.numberInText("Disk 11"), 11)
        compare(Rules.numberInText("Disque 3"), 3)
        compare(Rules.numberInText(""), 0)
        verify(Rules.isValidName("Array 01"))
        verify(Rules.isValidName("~!@#$%^&*()_+{}"))
        verify(!Rules.isValidName(""))
        verify(!Rules.isValidName("Sixteen chars 16"))
        verify(!Rules.isValidName("Grüße"))
        verify(!Rules.isValidName("tab\there"))
    }
}
