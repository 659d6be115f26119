import QtQuick 2.15
import "../Styles"

// Label and value pairs in two columns: bold labels at least 140 wide, rows 30 high. `rows` is a
// list of {name, label, value}; values are shown as plain text, as they may come from a device.
// Each text is named "<objectNamePrefix><name>_label" or "..._value". A value wider than the room
// that maximumWidth leaves it wraps, anywhere if it must, and its row grows by its lines.
Grid {
    id: grid

    property var rows: []
    property string objectNamePrefix: ""
    property real maximumWidth: Infinity

    columns: 2
    columnSpacing: 20

    Repeater {
        model: grid.rows.length * 2

        Text {
            readonly property var row: grid.rows[Math.floor(index / 2)]
            readonly property bool isLabel: index % 2 === 0

            objectName: row ? grid.objectNamePrefix + row.name + (isLabel ? "_label" : "_value") : ""
            width: isLabel ? Math.max(140, implicitWidth)
                           : Math.min(implicitWidth, Math.max(0, grid.maximumWidth - x))
            height: lineCount > 1 ? contentHeight + 10 : 30
            wrapMode: !isLabel && implicitWidth > grid.maximumWidth - x ? Text.WrapAtWordBoundaryOrAnywhere
                                                                     : Text.NoWrap
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: row ? (isLabel ? row.label : String(row.value)) : ""
            font.family: isLabel ? AppFonts.latoBold : AppFonts.latoRegular
            font.weight: isLabel ? Font.Bold : Font.Normal
            font.pixelSize: AppStyle.regularFontSize
            color: AppStyle.grey13
        }
    }
}
