.pragma library

// Window-free rules of the create-array wizard. Enumeration values are the numbers of EnumTypes
// (a library cannot read the QML singleton); the callers pass row values.

var RAID_1 = 1
var RAID_5 = 5
var Init_Quick = 0
var Init_ForeGround = 1
var AdapterLink_USB = 1

// The name offered for a new array: one above the highest "Array NN" among the given names
// (exactly eight characters, two digits), two digits at least.
function defaultArrayName(names) {
    var highest = 0
    var list = names ? names : []
    for (var i = 0; i < list.length; ++i) {
        var name = String(list[i])
        if (name.length !== 8 || name.indexOf("Array ") !== 0)
            continue
        var digits = name.substring(6)
        if (!/^[0-9][0-9]$/.test(digits))
            continue
        highest = Math.max(highest, parseInt(digits, 10))
    }
    var next = highest + 1
    return next <= 9 ? "Array 0" + next : "Array " + next
}

// Whether a disk choice suits the twelve-disk enclosure: with six disks or fewer, an odd id
// directly followed by the next id (1 then 2, 3 then 4) puts neighbours in one array. Other
// enclosures and larger choices are always fine.
function isOptimized(twelveDiskModel, diskIds) {
    var ids = diskIds ? diskIds : []
    if (!twelveDiskModel || ids.length > 6)
        return true
    for (var i = 0; i + 1 < ids.length; ++i) {
        var id = Number(ids[i])
        if (id % 2 === 1 && Number(ids[i + 1]) === id + 1)
            return false
    }
    return true
}

// The level the quick path takes for a number of disks.
function quickRaid(diskCount) {
    return diskCount >= 3 ? RAID_5 : RAID_1
}

// Position of the configuration's first stripe size: the entry reading `wantedText`, else -1.
function indexOfText(texts, wantedText) {
    var list = texts ? texts : []
    for (var i = 0; i < list.length; ++i) {
        if (String(list[i]) === wantedText)
            return i
    }
    return -1
}

// Position of the quick path's stripe size: on the twelve-disk model the entry reading
// `text128` (the first entry when none does), elsewhere the last (largest) one; -1 for none.
function quickStripeIndex(texts, twelveDiskModel, text128) {
    var list = texts ? texts : []
    if (list.length === 0)
        return -1
    if (twelveDiskModel) {
        var found = indexOfText(list, text128)
        return found >= 0 ? found : 0
    }
    return list.length - 1
}

// Position of the quick path's initialization: the first whose value is Init_Quick, else the
// last; -1 for none. `values` are the types the positions map to.
function quickInitIndex(values) {
    var list = values ? values : []
    for (var i = 0; i < list.length; ++i) {
        if (Number(list[i]) === Init_Quick)
            return i
    }
    return list.length - 1
}

// Whether the new volume can be formatted automatically: never after a foreground
// initialization (the volume appears only when it ends); over USB only when disk 1 is chosen.
function autoFormatPossible(initType, adapterLinkType, diskIds) {
    if (Number(initType) === Init_ForeGround)
        return false
    if (Number(adapterLinkType) !== AdapterLink_USB)
        return true
    var ids = diskIds ? diskIds : []
    for (var i = 0; i < ids.length; ++i) {
        if (Number(ids[i]) === 1)
            return true
    }
    return false
}

// The levels to offer: every supported level ({label, type, description}) in its order, enabled
// with the sizes of the computed entry ({type, availableSize, mirrorSize, paritySize}, in the
// same order, a subset) that matches it under a cursor, disabled with sizes 0 otherwise.
function mergeRaidLevels(supported, computed) {
    var result = []
    var levels = supported ? supported : []
    var options = computed ? computed : []
    var cursor = 0
    for (var i = 0; i < levels.length; ++i) {
        var level = levels[i]
        var entry = { "label": level.label, "type": level.type, "description": level.description,
                      "availableSize": 0, "mirrorSize": 0, "paritySize": 0, "enabled": false }
        if (cursor < options.length && Number(options[cursor].type) === Number(level.type)) {
            var option = options[cursor]
            entry.availableSize = Number(option.availableSize)
            entry.mirrorSize = Number(option.mirrorSize)
            entry.paritySize = Number(option.paritySize)
            entry.enabled = true
            ++cursor
        }
        result.push(entry)
    }
    return result
}

// Which redundancy the summary names: "mirrorParity", "mirror", "parity" or "none".
function redundancyKind(mirrorSize, paritySize) {
    var mirror = Number(mirrorSize) !== 0
    var parity = Number(paritySize) !== 0
    if (mirror && parity)
        return "mirrorParity"
    if (mirror)
        return "mirror"
    if (parity)
        return "parity"
    return "none"
}

// The disk number of a spare entry's text ("Disk 7" gives 7); 0 when it holds none.
function numberInText(text) {
    var match = /([0-9]+)/.exec(String(text))
    return match ? parseInt(match[1], 10) : 0
}

// A valid array name: 1 to 15 printable ASCII characters (the name field's validator).
var namePattern = /^[\x20-\x7E]{1,15}$/

function isValidName(name) {
    return namePattern.test(String(name))
}
