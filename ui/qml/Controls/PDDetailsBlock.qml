import QtQuick 2.15
import "../Utils/ListRules.js" as ListRules

// The properties of one disk (pdItem, a disk row) in two columns. A row whose value is missing is
// left out; "ID" and "Device ID" always show, "Current speed" only where the disk supports
// performance control.
DetailsGrid {
    id: block

    property var pdItem: null

    objectNamePrefix: "pdDetails_"
    rows: pdItem ? [
        { "name": "id", "label": qsTr("ID"), "value": pdItem.id, "shown": true },
        { "name": "type", "label": qsTr("Type"), "value": pdItem.deviceTypeDescription },
        { "name": "model", "label": qsTr("Model"), "value": pdItem.model },
        { "name": "size", "label": qsTr("Size"), "value": pdItem.sizeStr },
        { "name": "status", "label": qsTr("Status"), "value": pdItem.pdStatusDescription },
        { "name": "currentSpeed", "label": qsTr("Current speed"), "value": pdItem.currentSpeed,
          "shown": pdItem.supportPerformanceControl },
        { "name": "deviceId", "label": qsTr("Device ID"), "value": pdItem.adapterId, "shown": true },
        { "name": "features", "label": qsTr("Feature support"), "value": pdItem.featureString },
        { "name": "serial", "label": qsTr("Serial number"), "value": pdItem.serial },
        { "name": "firmware", "label": qsTr("Firmware version"), "value": pdItem.firmware }
    ].filter(function (row) {
        return row.shown !== undefined ? row.shown : ListRules.valuePresent(row.value);
    }) : []
}
