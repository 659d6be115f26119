.pragma library

// Window-free rules of the disk, notifications and device settings pages.

// The notification list shows whole rows only: the room left under the header rows, rounded
// down to a whole number of rows, and never fewer than minimumRows rows. A room that is not a
// finite number (no window to measure) gives the minimum.
function notificationListHeight(availableHeight, rowHeight, minimumRows) {
    var rows = isFinite(availableHeight) && availableHeight > 0 ? Math.floor(availableHeight / rowHeight) : 0;
    return Math.max(rows, minimumRows) * rowHeight;
}

// The speed at and above which a background-task slider stands at "High".
var sliderHighValue = 250;

// True when every one of the speeds stands at High or above: such a setting can slow the
// enclosure down, so the settings page asks before applying it.
function allSlidersHigh(values) {
    if (!values || values.length === 0)
        return false;
    for (var i = 0; i < values.length; ++i) {
        if (!(values[i] >= sliderHighValue))
            return false;
    }
    return true;
}

// A device name: up to 19 ASCII letters, digits, blanks and the signs ! @ # $ % ^ * ( ) - _ = +.
var aliasPattern = /^[A-Za-z0-9 \t!@#$%^*()_=+-]{0,19}$/;

function isValidAlias(text) {
    return aliasPattern.test(text);
}

// The role of a disk on the disk page, the first that matches: "free", "assigned" (in an array),
// "dedicatedSpare", "globalSpare"; "" for none (no disk, or a disk in none of these groups).
function diskRole(disk) {
    if (!disk)
        return "";
    if (disk.isFree)
        return "free";
    if (disk.isAssigned)
        return "assigned";
    if (disk.isDedicatedSpare)
        return "dedicatedSpare";
    if (disk.isGlobalSpare)
        return "globalSpare";
    return "";
}

// Which title the disk page shows: "globalSpare" for a global spare outside an array,
// "spare" for a dedicated spare outside an array, otherwise "plain".
function diskTitleKind(disk) {
    if (!disk || disk.isAssigned)
        return "plain";
    if (disk.isGlobalSpare)
        return "globalSpare";
    if (disk.isDedicatedSpare)
        return "spare";
    return "plain";
}

// The actions the disk page offers for a role, in their order.
function actionsForRole(role) {
    switch (role) {
    case "free":
        return ["mediaPatrol", "addSpare", "addToArray"];
    case "assigned":
        return ["checkDisk"];
    case "dedicatedSpare":
        return ["mediaPatrol", "removeSpare"];
    case "globalSpare":
        return ["mediaPatrol", "addToArray", "removeGlobalSpare"];
    }
    return [];
}

// The choices of "Add spare": one entry {id, global: false, name} for each array (as
// {id, name, disks}) that fits(disks) accepts, then, when the array list holds more than one
// array, the global entry {id: diskId, global: true, name: globalName}. availableArrayCount is
// the number of array entries.
function spareEntries(arrays, fits, arrayListCount, diskId, globalName) {
    var entries = [];
    for (var i = 0; i < arrays.length; ++i) {
        if (fits(arrays[i].disks))
            entries.push({ "id": arrays[i].id, "global": false, "name": arrays[i].name });
    }
    var available = entries.length;
    if (arrayListCount > 1)
        entries.push({ "id": diskId, "global": true, "name": globalName });
    return { "entries": entries, "availableArrayCount": available };
}

// The index a choice starts at when its radio button is checked: the first entry when there is
// one and the array list holds at most one array (nothing to choose), otherwise no choice (-1).
function initialChoice(candidateCount, arrayListCount) {
    return candidateCount > 0 && arrayListCount <= 1 ? 0 : -1;
}

// Whether a details row shows its value: a text that is not empty, or a number above 0.
function valuePresent(value) {
    if (value === undefined || value === null)
        return false;
    if (typeof value === "number")
        return value > 0;
    return String(value) !== "";
}
