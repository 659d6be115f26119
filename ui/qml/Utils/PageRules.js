.pragma library

// Window-free rules of the overview, array and maintenance pages. Enumeration values are the
// numbers of EnumTypes (a library cannot read the QML singleton); the callers pass row values.

var VDBGA_Undefined = -1
var VDBGA_None = 0
var VDStatus_FunctionalButNotInitialized = 0
var AdapterLink_USB = 1

// Colour names of AppStyle for the status cell of the array table, first matching rule.
function arrayStatusColorName(vdBGA, isBroken, isNoProtection, vdStatus) {
    if (vdBGA !== VDBGA_Undefined && vdBGA !== VDBGA_None)
        return "grey30"
    if (isBroken)
        return "redRegular"
    if (isNoProtection)
        return "orangeRegular"
    return "grey30"
}

// The array table dims an array the operating system cannot reach over USB: only on a USB-linked
// adapter that is not a two-bay device.
function arrayRowOpacity(adapterLinkType, is2tarnDevice, supportMountViaUSBConnection) {
    if (adapterLinkType === AdapterLink_USB && !is2tarnDevice && !supportMountViaUSBConnection)
        return 0.4
    return 1
}

function usbNoticeVisible(adapterLinkType, warningVisibleForModel) {
    return adapterLinkType === AdapterLink_USB && warningVisibleForModel
}

// Replaces the characters that carry markup, so that an outside value shows literally inside a
// rich-text template.
function escapeHtml(value) {
    if (value === undefined || value === null)
        return ""
    return String(value).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                        .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// Sub-device numbers of EnumTypes.SubDeviceType.
var SubDevice = {
    "8tarn": 1, "5tarn": 2, "6tarn": 3, "12tarn": 4,
    "Wendrel": 128, "TundroRaidPro": 129, "Korvel": 130, "TundroRaidShuttle": 131,
    "Dunmarrow": 132, "DunmarrowDCv2": 133, "DunmarrowDCv2PID0x1101": 134
}

function isBayModel(subDevice) {
    return [SubDevice["8tarn"], SubDevice["5tarn"], SubDevice["6tarn"], SubDevice["12tarn"]]
            .indexOf(subDevice) >= 0
}

function isKorvelFamily(subDevice) {
    return [SubDevice.Korvel, SubDevice.Dunmarrow, SubDevice.DunmarrowDCv2,
            SubDevice.DunmarrowDCv2PID0x1101].indexOf(subDevice) >= 0
}

// Which idle text the low-power page shows: "short" for the models without daisy chaining.
function lowPowerTextKind(subDevice) {
    return subDevice === SubDevice.Wendrel || isKorvelFamily(subDevice) ? "short" : "daisyChain"
}

// Which online manual section describes the model's power-saving mode: "bay", "korvel",
// "wendrel", or "" (none).
function lowPowerManualSection(subDevice) {
    if (isBayModel(subDevice))
        return "bay"
    if (isKorvelFamily(subDevice))
        return "korvel"
    if (subDevice === SubDevice.Wendrel)
        return "wendrel"
    return ""
}

// The file under qrc:///resources/images/ of the device picture on the firmware page, or "".
function firmwareDeviceImage(subDevice) {
    switch (subDevice) {
    case SubDevice["8tarn"]: return "map_8tarn.png"
    case SubDevice["5tarn"]: return "map_5tarn.png"
    case SubDevice["6tarn"]: return "map_Cendra.png"
    case SubDevice["12tarn"]: return "map_Torvu.png"
    case SubDevice.Wendrel: return "map_Wendrel.png"
    case SubDevice.TundroRaidPro: return "pict_TundroRaidPro.png"
    case SubDevice.TundroRaidShuttle: return "pict_TundroRaidShuttle.png"
    }
    return isKorvelFamily(subDevice) ? "map_2tarn_RAID.png" : ""
}

// Which firmware the firmware page names: "raid", "system" or "any".
function outdatedFirmwareKind(raidFirmwareOutOfDate, systemFirmwareOutOfDate) {
    if (raidFirmwareOutOfDate)
        return "raid"
    if (systemFirmwareOutOfDate)
        return "system"
    return "any"
}

// The status cell of a disk row on the array's disks tab: {kind, percent}; kind is "missing",
// "spareCheck", "spareIdle", "smart", "check" or "array" (the array's activity text).
function diskStatus(disk) {
    if (disk.isOffline)
        return { "kind": "missing", "percent": 0 }
    if (disk.isDedicatedSpare && !disk.isAssigned)
        return { "kind": disk.mediaPatrolRunningOnDrive ? "spareCheck" : "spareIdle",
                 "percent": disk.bgaPercentage }
    if (disk.isSmartChecking)
        return { "kind": "smart", "percent": disk.bgaPercentage }
    if (disk.mediaPatrolRunningOnDrive)
        return { "kind": "check", "percent": disk.bgaPercentage }
    return { "kind": "array", "percent": 0 }
}

// The label kind of a disk row: "assigned" (an assigned disk, or a member of the array that is
// offline), "spare" or "other".
function diskLabelKind(isAssigned, isSpare, isMember) {
    if (isAssigned || isMember)
        return "assigned"
    return isSpare ? "spare" : "other"
}

// The banner of the disks tab: "broken", "noProtection" or "" (no banner).
function arrayBanner(isBroken, isNoProtection) {
    if (isBroken)
        return "broken"
    return isNoProtection ? "noProtection" : ""
}

// The notice the banner's "More info." link opens, under qrc:///qml/Wizards/Warnings/.
function arrayBannerWarning(isBroken, raid) {
    if (isBroken)
        return "RAIDBrokenWarning.qml"
    return raid === 0 ? "NoProtectionRAID0Warning.qml" : "NoProtectionOneDiskFailsWarning.qml"
}

// Whether a value from C++ is a valid date (an invalid QDate reaches QML as an invalid Date).
function isValidDate(value) {
    return value instanceof Date && !isNaN(value.getTime())
}

// The array name field accepts 1 to 15 printable ASCII characters.
var arrayNamePattern = /^[ -~]{1,15}$/
