.pragma library

// Which page the main screen's page slot shows, decided without a window so that the rules can be
// tested as tables. Page addresses are compared as these exact texts.

var pageFolder = "qrc:///qml/";

var overviewRescan = pageFolder + "PageOverviewRescan.qml";
var overviewDeviceEncrypted = pageFolder + "PageOverviewDeviceEncrypted.qml";
var overviewLowPower = pageFolder + "PageOverviewLowPower.qml";
var overviewFirmwareOutOfDate = pageFolder + "PageOverviewFirmwareOutOfDate.qml";
var overviewArrays = pageFolder + "PageOverview.qml";
var overviewEmpty = pageFolder + "PageOverviewEmpty.qml";
var pageArray = pageFolder + "PageArray.qml";
var pageDisk = pageFolder + "PageDisk.qml";

var overviewPages = [overviewRescan, overviewDeviceEncrypted, overviewLowPower,
                     overviewFirmwareOutOfDate, overviewArrays, overviewEmpty];

// By management index: device settings, app settings, notifications, updates.
var managementPages = [pageFolder + "PageSettings.qml", pageFolder + "PageApplicationSettings.qml",
                       pageFolder + "PageNotifications.qml", pageFolder + "PageUpdates.qml"];

// The overview page for a state {adapterCount, encrypted, lowPowerMode, firmwareOutOfDate,
// arrayCount, arraysRead}; the first rule that matches wins. An array list that could not be read
// (arraysRead false) shows the arrays' overview, which says so, never the empty one that offers
// the first array.
function overviewPage(state) {
    if (!(state.adapterCount > 0))
        return overviewRescan;
    if (state.encrypted)
        return overviewDeviceEncrypted;
    if (state.lowPowerMode)
        return overviewLowPower;
    if (state.firmwareOutOfDate)
        return overviewFirmwareOutOfDate;
    if (state.arrayCount > 0 || state.arraysRead === false)
        return overviewArrays;
    return overviewEmpty;
}

function isOverviewPage(source) {
    return overviewPages.indexOf(String(source)) >= 0;
}

// The page of a management index, or "" outside 0 to 3.
function managementPage(index) {
    return index >= 0 && index < managementPages.length ? managementPages[index] : "";
}

// Device settings (0) and notifications (2) need an adapter whose firmware is current; app
// settings (1) and updates (3) are always shown.
function managementItemShown(index, adapterConnected, firmwareOutOfDate) {
    if (index === 1 || index === 3)
        return true;
    if (index === 0 || index === 2)
        return adapterConnected && !firmwareOutOfDate;
    return false;
}

// Whether opening `target` (with `modelIndex`, or undefined for pages without one) must load it:
// when forced, when another page is shown, or when the same page shows another model row.
function mustLoad(shownSource, shownModelIndex, target, modelIndex, force) {
    if (force)
        return true;
    if (String(shownSource) !== String(target))
        return true;
    return modelIndex !== undefined && shownModelIndex !== modelIndex;
}
