.pragma library

// Answer documents for the page tests: one adapter with arrays, disks and scheduled jobs,
// scripted into the fake back end (TestBackend) and read by the real list models.

var serial = "SN-PAGES"

function ids(list) {
    var xml = ""
    for (var i = 0; i < list.length; ++i)
        xml += "<ID>" + list[i] + "</ID>"
    return xml
}

function escapeXml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// o: subDevice, linkType (0 Thunderbolt, 1 USB), maxPD, smart, alias, lowPower, encrypted.
function adapter(o) {
    return "<Adapter><AdapterLinkType>" + (o.linkType || 0) + "</AdapterLinkType><ID>0</ID>"
            + "<Serial>" + serial + "</Serial><SubDevice>" + o.subDevice + "</SubDevice>"
            + "<MaxPD>" + (o.maxPD || 8) + "</MaxPD>"
            + (o.smart ? "<SupportSMARTStatus>1</SupportSMARTStatus>" : "")
            + (o.alias !== undefined ? "<Alias>" + escapeXml(o.alias) + "</Alias><SupportAlias>1</SupportAlias>" : "")
            + (o.lowPower ? "<LowPowerMode>1</LowPowerMode>" : "")
            + (o.encrypted ? "<Encrypted>1</Encrypted>" : "")
            + "</Adapter>"
}

// o: id, name, raid, status, disks, spares, targets, bga, percent, pdCache, vdCache, sizeKiB,
// pdCount, features (element names such as "SupportName").
function array(o) {
    var disks = o.disks || []
    var xml = "<PackageVD><ID>" + o.id + "</ID><Name>" + escapeXml(o.name) + "</Name>"
            + "<RAID>" + o.raid + "</RAID><VDStatus>" + o.status + "</VDStatus>"
            + "<PDCount>" + (o.pdCount !== undefined ? o.pdCount : disks.length) + "</PDCount>"
            + "<Disks>" + ids(disks) + "</Disks>"
            + "<SpareDisks>" + ids(o.spares || []) + "</SpareDisks>"
            + "<TargetDisks>" + ids(o.targets || []) + "</TargetDisks>"
            + "<VDBGAType>" + (o.bga || 0) + "</VDBGAType>"
            + "<BGAPercentage>" + (o.percent || 0) + "</BGAPercentage>"
            + "<PDCache>" + (o.pdCache !== undefined ? o.pdCache : 1) + "</PDCache>"
            + "<VDCache>" + (o.vdCache !== undefined ? o.vdCache : 0) + "</VDCache>"
            + "<Size>" + (o.sizeKiB !== undefined ? o.sizeKiB : 1953125000) + "</Size>"
    var features = o.features || []
    for (var i = 0; i < features.length; ++i)
        xml += "<" + features[i] + ">1</" + features[i] + ">"
    return xml + "</PackageVD>"
}

function distribution(o) {
    var size = o.sizeKiB !== undefined ? o.sizeKiB : 1953125000
    return "<VDDistribution><ID>" + o.id + "</ID><Available>" + size + "</Available>"
            + "<Backup>" + (o.backupKiB || 0) + "</Backup><Unused>0</Unused></VDDistribution>"
}

// o: id, status (PDStatus number), packageVDID, smart (PDSMART), percent, sizeKiB, pdBGA (1 while
// a disk check runs).
function disk(o) {
    return "<PD><ID>" + o.id + "</ID><AdapterID>0</AdapterID><Serial>WD-" + o.id + "</Serial>"
            + "<Model>Disk Model</Model><PDStatus>" + o.status + "</PDStatus>"
            + "<PackageVDID>" + (o.packageVDID !== undefined ? o.packageVDID : -1) + "</PackageVDID>"
            + "<PDSMART>" + (o.smart ? 1 : 0) + "</PDSMART>"
            + "<BGAPercentage>" + (o.percent || 0) + "</BGAPercentage>"
            + "<PDBGAType>" + (o.pdBGA || 0) + "</PDBGAType>"
            + "<Size>" + (o.sizeKiB || 3906250000) + "</Size>"
            + "<SupportMediaPatrol>1</SupportMediaPatrol><SupportSpare>1</SupportSpare></PD>"
}

// o: id, packageVDID, bga (VDBGAType), type (ScheduleType), date ("yyyyMMdd" or a repeat
// interval), time ("hhmm").
// o: id, packageVDID, bga, type, date, time; start ("yyyyMMddhhmm", none by default) and
// status (0, not run, by default).
function schedule(o) {
    return "<Schedule><AdapterID>0</AdapterID><AdapterSN>" + serial + "</AdapterSN>"
            + "<Index>" + o.id + "</Index><PackageVDID>" + o.packageVDID + "</PackageVDID>"
            + "<RAID>5</RAID><Result>0</Result><ScheduleType>" + o.type + "</ScheduleType>"
            + "<SettingDate>" + o.date + "</SettingDate><SettingDateSupplement>0</SettingDateSupplement>"
            + "<SettingTime>" + o.time + "</SettingTime>"
            + (o.start !== undefined ? "<StartTime>" + o.start + "</StartTime>" : "")
            + "<Status>" + (o.status || 0) + "</Status>"
            + "<VDBGAType>" + o.bga + "</VDBGAType><VDStatus>15</VDStatus></Schedule>"
}

// Scripts the whole state: adapters (a list of adapter options, [] for none), arrays, disks
// and schedules (lists of option objects). The caller then refreshes the lists.
function script(backend, adapters, arrays, disks, schedules) {
    var adapterElements = []
    for (var a = 0; a < adapters.length; ++a) {
        var element = adapter(adapters[a])
        adapterElements.push(element)
        backend.setSingle("Adapter", serial, element)
    }
    backend.setAdapters(adapterElements)
    var arrayElements = []
    for (var i = 0; i < arrays.length; ++i) {
        var arrayElement = array(arrays[i])
        arrayElements.push(arrayElement)
        backend.setSingle("PackageVD", String(arrays[i].id), arrayElement)
        backend.setSingle("VDDistribution", String(arrays[i].id), distribution(arrays[i]))
    }
    backend.setList("PackageVD", "PackageVDs", arrayElements)
    var diskElements = []
    for (var d = 0; d < disks.length; ++d) {
        var diskElement = disk(disks[d])
        diskElements.push(diskElement)
        backend.setSingle("PD", String(disks[d].id), diskElement)
    }
    backend.setList("PD", "PDs", diskElements)
    var scheduleElements = []
    for (var s = 0; s < (schedules || []).length; ++s)
        scheduleElements.push(schedule(schedules[s]))
    backend.setList("Schedule", "Schedules", scheduleElements)
}
