import QtQuick 2.9
import QtGraphicalEffects 1.0
import "../Styles"

// A white rounded box with a silver glow for pop-up bodies, placed at (popupX, popupY) of its
// parent less the glow. Its children are the content, inset by the paddings.
Item {
    id: borders

    property color substrateColor: "transparent"
    property real radius: 6
    property real hpadding: 2
    property real vpadding: 4
    property real glowMargin: AppStyle.popupGlowWidth
    readonly property real hBorderW: glowMargin + hpadding
    readonly property real vBorderW: glowMargin + vpadding
    readonly property real itemsBaseH: 2 * vBorderW
    property real itemHeight: 40

    default property alias content: contentArea.data

    x: (parent && parent.popupX !== undefined ? parent.popupX : 0) - 6
    y: (parent && parent.popupY !== undefined ? parent.popupY : 0) - 6
    implicitWidth: 500
    implicitHeight: 500

    RectangularGlow {
        anchors.fill: box
        glowRadius: borders.glowMargin
        spread: 0.2
        color: "silver"
        cornerRadius: borders.radius + glowRadius
    }

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.margins: borders.glowMargin
        radius: borders.radius
        color: AppStyle.white
        border.width: 2
        border.color: AppStyle.grey93

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }

        Item {
            id: contentArea
            anchors.fill: parent
            anchors.leftMargin: borders.hpadding
            anchors.rightMargin: borders.hpadding
            anchors.topMargin: borders.vpadding
            anchors.bottomMargin: borders.vpadding
        }
    }
}
