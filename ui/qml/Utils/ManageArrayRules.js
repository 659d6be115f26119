.pragma library
.import "CreateArrayRules.js" as CreateArrayRules

// Window-free rules of the manage-array wizard. Enumeration values are passed in as numbers by
// the callers.

// Whether `list` (a JS array or a sequence from a model) holds `id`.
function holds(list, id) {
    if (!list)
        return false
    for (var i = 0; i < list.length; ++i) {
        if (Number(list[i]) === Number(id))
            return true
    }
    return false
}

// The ids of the selected entries, in list order. `entries` are {id, selected}.
function selectedIds(entries) {
    var ids = []
    for (var i = 0; i < entries.length; ++i) {
        if (entries[i].selected === true)
            ids.push(Number(entries[i].id))
    }
    return ids
}

// The RAID-level list of the upgrade step: the create wizard's merge of the supported levels
// ({label, type, description}) with those the device computed for the selection, except that
// the array's current level stays disabled while no disk is added (`selectedCount` not above
// `arrayDiskCount`): a migration must change something.
function mergeRaidLevels(supported, computed, currentRaid, selectedCount, arrayDiskCount) {
    var levels = CreateArrayRules.mergeRaidLevels(supported, computed)
    if (selectedCount <= arrayDiskCount) {
        for (var i = 0; i < levels.length; ++i) {
            if (Number(levels[i].type) === Number(currentRaid))
                levels[i].enabled = false
        }
    }
    return levels
}

// The selected level after a rebuild: -1 when it is out of the list or disabled.
function keptSelection(levels, index) {
    if (index < 0 || index >= levels.length || !levels[index].enabled)
        return -1
    return index
}
