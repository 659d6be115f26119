.pragma library

// Rules of the two-bay modification's acknowledgement: the device reports each request as
// events of class MISC, five consecutive codes per device family (request, acknowledged,
// cancel, timeout, finished), and the main screen and the confirmation dialog follow them.

var raidUndefined = -1;
var raidJBOD = 255;

// Sub-device values of the two-bay families.
var subDeviceWendrel = 128;
var subDeviceTundroRaidPro = 129;
var subDeviceKorvel = 130;
var subDeviceTundroRaidShuttle = 131;
var subDeviceDunmarrow = 132;
var subDeviceDunmarrowDCv2 = 133;
var subDeviceDunmarrowDCv2PID0x1101 = 134;

var families = ["WENDREL", "TRPRO", "KORVEL", "TRSHUTTLE", "DUNMARROW"];

// The five code lists, one code per family, read from the event-code enumeration (`types` is
// the EventTypes type).
function codeLists(types) {
    function list(step) {
        var codes = [];
        for (var i = 0; i < families.length; ++i)
            codes.push(types["Misc_MODIFY_" + families[i] + "_RAID_ACKNOWLEDGE_" + step]);
        return codes;
    }
    return {
        "request": list("REQUEST"),
        "error": list("TIMEOUT"),
        "cancel": list("CANCEL"),
        "acknowledged": list("ACKNOWLEDGED"),
        "finished": list("FINISHED")
    };
}

function inList(code, codes) {
    if (!codes)
        return false;
    for (var i = 0; i < codes.length; ++i) {
        if (codes[i] === code)
            return true;
    }
    return false;
}

// Whether the code is one of the acknowledgement codes.
function isAcknowledgeCode(code, lists) {
    return inList(code, lists.request) || inList(code, lists.error) || inList(code, lists.cancel)
            || inList(code, lists.acknowledged) || inList(code, lists.finished);
}

// The dialog's state for its current code, the first that matches.
function stateFor(code, lists) {
    if (inList(code, lists.request))
        return "confirmationWaiting";
    if (inList(code, lists.acknowledged))
        return "confirmed";
    if (inList(code, lists.error))
        return "confirmationError";
    if (inList(code, lists.cancel))
        return "confirmationCancel";
    if (inList(code, lists.finished))
        return "finished";
    return "unsupported";
}

// Whether the dialog in the state of `currentCode` takes the acknowledgement event `code`: it
// follows the device until the request is cancelled.
function dialogTakes(currentCode, code, lists) {
    var following = inList(currentCode, lists.request) || inList(currentCode, lists.acknowledged)
            || inList(currentCode, lists.error) || inList(currentCode, lists.finished);
    return following && isAcknowledgeCode(code, lists);
}

// What the main screen does with a MISC event: "format" (start the prepared formatting),
// "open" (show the confirmation dialog) or "" (nothing). A finished code starts the formatting
// even while the dialog is shown; the dialog itself handles every other code then.
function dispatchAction(code, lists, dialogShown) {
    if (inList(code, lists.finished))
        return "format";
    if (dialogShown)
        return "";
    if (inList(code, lists.request) || inList(code, lists.error))
        return "open";
    return "";
}

function param(params, index) {
    if (!params || params.length === undefined || index >= params.length)
        return undefined;
    var value = Number(params[index]);
    return isNaN(value) ? undefined : value;
}

// The dialog's values from an event: the new level is the event's device id; the parameters
// are [previous level, previous drive count, new drive count, requested by this program,
// adapter restarts by itself]. A missing drive count gives -1 (no formatting).
function eventValues(code, deviceID, params) {
    var previous = param(params, 0);
    var drives = param(params, 2);
    return {
        "inputEventCode": code,
        "acknowledgedRAID": deviceID,
        "driveQuantity": drives === undefined ? -1 : drives,
        "previousRAID": previous === undefined ? raidUndefined : previous,
        "wqtContextUsage": param(params, 3) === 1,
        "adapterSoftRebootPossible": param(params, 4) === 1
    };
}

function isDunmarrowDCv2(subDevice) {
    return subDevice === subDeviceDunmarrowDCv2 || subDevice === subDeviceDunmarrowDCv2PID0x1101;
}

// The prompt while waiting: "pin" (a recessed RAID button), "power" (the power button) or ""
// (a sub-device without a prompt).
function promptKind(subDevice) {
    switch (subDevice) {
    case subDeviceTundroRaidPro:
    case subDeviceTundroRaidShuttle:
        return "pin";
    case subDeviceWendrel:
    case subDeviceKorvel:
    case subDeviceDunmarrow:
    case subDeviceDunmarrowDCv2:
    case subDeviceDunmarrowDCv2PID0x1101:
        return "power";
    default:
        return "";
    }
}

// The picture file: where to push while waiting, otherwise the device itself; "" for other
// sub-devices.
function pictureName(subDevice, waiting) {
    switch (subDevice) {
    case subDeviceKorvel:
        return waiting ? "Korvel_with_marked_power.png" : "Korvel_back_side.png";
    case subDeviceWendrel:
        return waiting ? "Wendrel_with_marked_power.png" : "Wendrel_TBT3.png";
    case subDeviceTundroRaidPro:
        return waiting ? "reset_tundroRaidPro.png" : "reset_tundroRaidPro_accepted.png";
    case subDeviceTundroRaidShuttle:
        return waiting ? "reset_tundroRaidShuttle.svg" : "reset_tundroRaidShuttle_accepted.svg";
    case subDeviceDunmarrow:
    case subDeviceDunmarrowDCv2:
    case subDeviceDunmarrowDCv2PID0x1101:
        return waiting ? "2tarn_Dock_Dunmarrow_with_marked_power.png" : "2tarn_Dock_Dunmarrow.png";
    default:
        return "";
    }
}

// What the dialog does on entering the confirmed state: {format, close}. With formatting
// tasks already queued the formatter goes on alone; a Wendrel kept in JBOD has nothing new to
// format and waits for the finished event; a change requested elsewhere, an unknown level or
// a drive count below one formats nothing. The Dunmarrow DCv2 sub-devices stay open until
// finished.
function confirmedPlan(v) {
    if (v.activeTaskCount > 0)
        return { "format": false, "close": true };
    if (v.subDevice === subDeviceWendrel && v.previousRAID === raidJBOD
            && v.acknowledgedRAID === raidJBOD)
        return { "format": false, "close": false };
    var format = v.wqtContextUsage && v.acknowledgedRAID !== raidUndefined
            && v.driveQuantity > 0;
    return { "format": format, "close": !isDunmarrowDCv2(v.subDevice) };
}
