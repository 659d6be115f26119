.pragma library

// Width rules of the two-part capacity bar (available space and redundancy). Window-free: the
// bar passes its row width and the widths of its size texts.

// RAID levels by their wire values (EnumTypes::RAIDType).
var RAID_0 = 0;
var RAID_1 = 1;
var RAID_5 = 5;
var RAID_6 = 6;
var RAID_10 = 16;
var RAID_50 = 80;
var RAID_60 = 96;
var RAID_JBOD = 255;

// Horizontal padding around a size text inside its part (5 on each side).
var textPadding = 10;

// The split used while no sizes are known, as fractions of the bar width.
function defaultSplit(raid) {
    switch (raid) {
    case RAID_0:
    case RAID_JBOD:
        return { "available": 1, "mirror": 0, "parity": 0 };
    case RAID_1:
    case RAID_10:
        return { "available": 0.5, "mirror": 0.5, "parity": 0 };
    case RAID_5:
    case RAID_50:
        return { "available": 0.75, "mirror": 0, "parity": 0.25 };
    case RAID_6:
        return { "available": 0.6, "mirror": 0, "parity": 0.4 };
    case RAID_60:
        return { "available": 0.5, "mirror": 0, "parity": 0.5 };
    default:
        return { "available": 0, "mirror": 0, "parity": 0 };
    }
}

// A size as a number. Sizes arrive as 64-bit values (numbers or decimal texts); anything that is
// no number, and a negative value, counts as 0, so that no part grows beyond the row.
function sizeValue(size) {
    var value = Number(size);
    return isFinite(value) && value > 0 ? value : 0;
}

// The default split applies when the available size is unknown (0 or less), whatever the backup.
function usesDefaultSplit(available) {
    return sizeValue(available) === 0;
}

// Mirror colour for the mirroring levels, parity colour for the others.
function backupIsMirror(raid) {
    return raid === RAID_1 || raid === RAID_10;
}

// Width of the backup part. p: { useDefault, raid, available, backup, width }.
function backupWidth(p) {
    if (p.useDefault) {
        var split = defaultSplit(p.raid);
        return p.width * (split.mirror + split.parity);
    }
    var available = sizeValue(p.available);
    var backup = sizeValue(p.backup);
    var total = available + backup;
    if (backup <= 0 || total <= 0)
        return 0;
    return p.width * backup / total;
}

// Width of the available part. p: as for backupWidth, plus showSizes and backupTextWidth. While
// the sizes show, the backup part keeps room for its text.
function availableWidth(p) {
    if (p.useDefault)
        return p.width * defaultSplit(p.raid).available;
    var available = sizeValue(p.available);
    var total = available + sizeValue(p.backup);
    if (available <= 0 || total <= 0)
        return 0;
    var width = p.width * available / total;
    var backupMinimum = p.showSizes ? p.backupTextWidth + textPadding : 0;
    if (backupWidth(p) > 0.1 && p.width - width < backupMinimum)
        width = Math.max(0, p.width - backupMinimum);
    return width;
}

// Whether a part shows: a known size above 0, or a width above 0 under the default split.
function partShown(useDefault, size, width) {
    return useDefault ? width > 0 : sizeValue(size) > 0;
}
