import QtQuick 2.9
import "../Styles"

// A sample array: a frame with one non-interactive disk per entry (diskID, diskSize), joined by
// plus signs.
Rectangle {
    id: sample

    property var diskViewModel: null

    implicitWidth: grid.implicitWidth + 2 * 10
    implicitHeight: grid.implicitHeight + 2 * 5
    color: AppStyle.grey90
    radius: 6
    border.width: 2
    border.color: AppStyle.grey60

    Row {
        id: grid
        objectName: "sampleDisks"
        x: 10
        y: 5
        spacing: 10

        Repeater {
            model: sample.diskViewModel

            Row {
                spacing: 10

                Text {
                    objectName: "samplePlus"
                    visible: index > 0
                    height: 48
                    text: "+"
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    color: AppStyle.grey30
                    font.family: AppFonts.latoRegular
                    font.pixelSize: 48
                }
                DiskView {
                    objectName: "sampleDisk"
                    enabled: false
                    intercative: false
                    diskID: model.diskID !== undefined ? model.diskID : ""
                    diskSize: model.diskSize !== undefined ? model.diskSize : ""
                }
            }
        }
    }
}
