import QtQuick 2.15
import "../../Styles"

// The row a sidebar entry shows: icon and caption 20 from the left, the selection background and
// the marker at the right edge. Its implicit width already holds the caption in demi-bold, so that
// selecting an entry never changes the layout. `trailing` items sit before the marker.
Item {
    id: row

    property string caption
    property url iconSource
    property bool selected: false
    property alias trailing: trailingArea.data
    property alias trailingWidth: trailingArea.width

    readonly property real boldExtraWidth: Math.max(0, boldMetrics.advanceWidth
                                                       - regularMetrics.advanceWidth)

    implicitWidth: 20 + content.implicitWidth + boldExtraWidth + trailingArea.width + marker.width
                   + 10
    implicitHeight: Math.max(40, content.implicitHeight)

    TextMetrics {
        id: boldMetrics
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        font.weight: Font.DemiBold
        text: row.caption
    }

    TextMetrics {
        id: regularMetrics
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        text: row.caption
    }

    Rectangle {
        objectName: "sidebarSelection"
        anchors.fill: parent
        anchors.leftMargin: 10
        radius: 6
        color: AppStyle.grey95
        visible: row.selected
    }

    Row {
        id: content
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5

        Image {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            source: row.iconSource
            sourceSize: Qt.size(20, 20)
            fillMode: Image.PreserveAspectFit
        }

        Text {
            objectName: "sidebarCaption"
            anchors.verticalCenter: parent.verticalCenter
            text: row.caption
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
            font.weight: row.selected ? Font.DemiBold : Font.Normal
            color: row.selected ? AppStyle.grey13 : AppStyle.grey30
        }
    }

    Item {
        id: trailingArea
        anchors.right: marker.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 0
    }

    Rectangle {
        id: marker
        objectName: "sidebarMarker"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 6
        color: AppStyle.blueRegular
        visible: row.selected
    }
}
