import QtQuick 2.9
import "../Styles"

// A thin bar along the right (vertical) or bottom (horizontal) edge of a Flickable sibling,
// with a draggable thumb. Pressing the track outside the thumb pages towards the press point
// every 20 ms while the button is held.
Rectangle {
    id: bar

    property Flickable target: null
    property bool verticalOrientation: !target || target.orientation === undefined
                                       || target.orientation === ListView.Vertical
    property real sliderWidth: 6
    property real sliderRadius: 3

    readonly property real minimumThumb: 30
    readonly property real trackLength: verticalOrientation ? height : width
    readonly property real viewPosition: !target ? 0 : (verticalOrientation ? target.visibleArea.yPosition
                                                                            : target.visibleArea.xPosition)
    readonly property real visibleFraction: !target ? 1 : (verticalOrientation ? target.visibleArea.heightRatio
                                                                               : target.visibleArea.widthRatio)
    readonly property real contentLength: !target ? 0 : (verticalOrientation ? target.contentHeight
                                                                             : target.contentWidth)
    readonly property real viewLength: !target ? 0 : (verticalOrientation ? target.height : target.width)
    readonly property real thumbPosition: Math.max(0, Math.min(viewPosition * trackLength,
                                                               trackLength - minimumThumb))
    readonly property real thumbLength: {
        var length = Math.min(visibleFraction * trackLength, trackLength - thumbPosition)
        if (viewPosition < 0)
            length = Math.max(minimumThumb, length + viewPosition * trackLength)
        return length
    }

    function setContentPosition(value) {
        if (!target)
            return
        if (verticalOrientation)
            target.contentY = value
        else
            target.contentX = value
    }
    function contentPosition() {
        return !target ? 0 : (verticalOrientation ? target.contentY : target.contentX)
    }

    color: "transparent"
    x: !target ? 0 : (verticalOrientation ? target.x + target.width - sliderWidth : target.x)
    y: !target ? 0 : (verticalOrientation ? target.y : target.y + target.height - sliderWidth)
    width: verticalOrientation ? sliderWidth : (target ? target.width : 0)
    height: verticalOrientation ? (target ? target.height : 0) : sliderWidth

    MouseArea {
        id: trackArea
        property real aim: 0
        anchors.fill: parent
        onPressed: {
            var point = bar.verticalOrientation ? mouse.y : mouse.x
            aim = point < bar.thumbPosition ? point - bar.thumbLength / 2 : point + bar.thumbLength / 2
            pager.restart()
        }
        onReleased: pager.stop()
        onCanceled: pager.stop()
    }

    Timer {
        id: pager
        interval: 20
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            var limit = Math.max(0, bar.contentLength - bar.viewLength)
            var next = bar.contentPosition() + (trackArea.aim - bar.thumbPosition)
            bar.setContentPosition(Math.max(0, Math.min(next, limit)))
        }
    }

    Rectangle {
        id: thumb
        x: bar.verticalOrientation ? 0 : bar.thumbPosition
        y: bar.verticalOrientation ? bar.thumbPosition : 0
        width: bar.verticalOrientation ? bar.sliderWidth : bar.thumbLength
        height: bar.verticalOrientation ? bar.thumbLength : bar.sliderWidth
        radius: bar.sliderRadius
        color: AppStyle.greyPressed

        MouseArea {
            property real pressPoint: 0
            property real pressThumb: 0
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onPressed: {
                var point = mapToItem(bar, mouse.x, mouse.y)
                pressPoint = bar.verticalOrientation ? point.y : point.x
                pressThumb = bar.thumbPosition
            }
            onPositionChanged: {
                if (!pressed || bar.trackLength <= 0)
                    return
                var point = mapToItem(bar, mouse.x, mouse.y)
                var moved = (bar.verticalOrientation ? point.y : point.x) - pressPoint
                var position = (pressThumb + moved) * bar.contentLength / bar.trackLength
                bar.setContentPosition(Math.max(0, position))
            }
        }
    }
}
