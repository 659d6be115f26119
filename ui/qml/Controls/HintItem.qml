import QtQuick 2.9
import QtQuick.Window 2.2
import QtGraphicalEffects 1.0
import "../Styles"

// An information icon beside the target's top-right corner; while the mouse is over it a
// bubble shows the text, above the icon or, with showContentAbove false, below it. The bubble
// lies in the window's own content item, over everything the page draws after the icon and
// untouched by the opacity of the icon's ancestors.
Item {
    id: hint

    property Item target: parent
    property url image: AppStyle.infoIcon
    property color colorOverlay: targetIsEnabled ? AppStyle.blueScheme["static"]
                                                 : AppStyle.blueScheme["disabled"]
    property alias text: bubbleText.text
    property real contentMaxWidth: 300
    property bool showContentAbove: true
    property bool targetIsEnabled: target ? target.enabled : true
    property real paddings: 10
    readonly property bool showing: mouseArea.containsMouse

    x: target ? (target === parent ? target.width : target.x + target.width) + 5 : 0
    y: target ? (target === parent ? 0 : target.y) - 3 : 0
    width: 16
    height: 16
    z: showing ? 100 : 0

    Image {
        id: icon
        anchors.fill: parent
        source: hint.image
        sourceSize: Qt.size(16, 16)
        visible: false
    }
    ColorOverlay {
        anchors.fill: icon
        source: icon
        color: hint.colorOverlay
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        anchors.margins: -3
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Rectangle {
        id: bubble
        objectName: "hintBubble"
        readonly property point origin: hint.showing && parent
                                        ? hint.mapToItem(parent, hint.width / 2, hint.height / 2)
                                        : Qt.point(0, 0)
        parent: hint.Window.contentItem ? hint.Window.contentItem : hint
        z: 1000
        visible: hint.showing && bubbleText.text !== ""
        x: origin.x
        y: hint.showContentAbove ? origin.y - height : origin.y
        width: bubbleText.width + 2 * hint.paddings
        height: bubbleText.height + 2 * hint.paddings
        radius: 4
        color: AppStyle.grey30

        Text {
            id: bubbleText
            x: hint.paddings
            y: hint.paddings
            width: Math.min(implicitWidth, hint.contentMaxWidth)
            wrapMode: Text.WordWrap
            color: AppStyle.grey95
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.smallFontSize
        }
    }
}
