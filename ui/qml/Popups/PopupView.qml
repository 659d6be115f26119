import QtQuick 2.9
import QtGraphicalEffects 1.0
import "../Styles"

// The balloon: a rounded box with a small triangle pointing at the caller, drawn on a canvas,
// over a soft shadow whose strength follows the elevation. Children go into the box. The canvas
// and the shadow are made when the balloon is first shown: a window holds balloons that may
// never open.
Item {
    id: view

    property real triangleHOffset: 0
    property real triangleWidth: 16
    property real triangleHeight: 10
    property real borderRadius: 4
    property int elevation: 1
    property string style: "default"
    property color backgroundColor: elevation > 0 ? AppStyle.white : "transparent"
    property color tintColor: "transparent"
    property bool fullWidth: false
    property bool fullHeight: false
    property bool clipContent: false
    property bool elevationInverted: false
    property bool triangleBottomLeftAligned: false
    property bool triangleBottomCenterAligned: false
    property bool triangleBottomRightAligned: false
    property bool triangleCenterLeftAligned: false

    default property alias content: contentArea.data
    readonly property alias contentItem: contentArea

    readonly property bool triangleOnTop: triangleBottomLeftAligned || triangleBottomCenterAligned
                                          || triangleBottomRightAligned
    readonly property bool triangleOnLeft: !triangleOnTop && triangleCenterLeftAligned
    // (opacity, offset, blur) per elevation 0 to 5.
    readonly property var shadowTable: [[0, 0, 0], [0.25, 1, 1], [0.25, 3, 3], [0.25, 6, 3],
                                        [0.25, 10, 5], [0.25, 15, 6]]
    readonly property var shadow: shadowTable[Math.max(0, Math.min(elevation, 5))]

    // Set once the balloon has been shown; from then on it keeps its canvas and shadow.
    property bool drawn: false

    function requestPaint() {
        if (canvasLoader.item)
            canvasLoader.item.requestPaint()
    }

    onVisibleChanged: {
        if (visible)
            drawn = true
    }
    Component.onCompleted: {
        if (visible)
            drawn = true
    }

    // The x where the triangle's base starts on the top edge.
    function triangleBaseStart() {
        var s
        if (triangleBottomLeftAligned)
            s = width - triangleHOffset - 4
        else if (triangleBottomCenterAligned)
            s = width / 2 + 8
        else
            s = 16 + triangleHOffset + 4
        return width - s
    }

    Loader {
        active: view.drawn
        sourceComponent: RectangularGlow {
            readonly property real sign: view.elevationInverted ? -1 : 1
            readonly property real blur: view.shadow[2]
            visible: view.shadow[0] > 0
            width: view.width - (view.triangleOnLeft ? 15 : 0) + (view.fullWidth ? 10 : 0)
            height: view.height - (view.triangleOnTop ? 15 : 0) + (view.fullHeight ? 20 : 0)
            x: (view.width - width) / 2 + sign * (view.shadow[1] + (view.triangleOnLeft ? 5 : 0))
            y: (view.height - height) / 2 + sign * (view.triangleOnTop ? 10 : 0)
            glowRadius: blur
            spread: 0.05
            color: "black"
            opacity: view.shadow[0]
            cornerRadius: view.borderRadius + 2.5 * blur
        }
    }

    Loader {
        id: canvasLoader
        anchors.fill: parent
        active: view.drawn
        sourceComponent: Canvas {
            id: canvas
            antialiasing: true
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()

            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var w = width, h = height, r = view.borderRadius
                var top = view.triangleOnTop ? view.triangleHeight : 0
                var left = view.triangleOnLeft ? view.triangleHeight : 0
                ctx.lineWidth = 1
                ctx.lineJoin = "round"
                ctx.strokeStyle = "#ccc"
                ctx.fillStyle = Qt.tint(view.backgroundColor, view.tintColor)
                ctx.beginPath()
                ctx.moveTo(left + r, top + 0.5)
                if (view.triangleOnTop) {
                    var start = view.triangleBaseStart()
                    ctx.lineTo(start, top + 0.5)
                    ctx.lineTo(start + view.triangleWidth / 2, 0.5)
                    ctx.lineTo(start + view.triangleWidth, top + 0.5)
                }
                ctx.lineTo(w - r - 0.5, top + 0.5)
                ctx.arcTo(w - 0.5, top + 0.5, w - 0.5, top + r, r)
                ctx.lineTo(w - 0.5, h - r - 0.5)
                ctx.arcTo(w - 0.5, h - 0.5, w - r - 0.5, h - 0.5, r)
                ctx.lineTo(left + r, h - 0.5)
                ctx.arcTo(left + 0.5, h - 0.5, left + 0.5, h - r - 0.5, r)
                if (view.triangleOnLeft) {
                    ctx.lineTo(left + 0.5, h / 2 + view.triangleWidth / 2)
                    ctx.lineTo(0.5, h / 2)
                    ctx.lineTo(left + 0.5, h / 2 - view.triangleWidth / 2)
                }
                ctx.lineTo(left + 0.5, top + r)
                ctx.arcTo(left + 0.5, top + 0.5, left + r, top + 0.5, r)
                ctx.closePath()
                ctx.fill()
                ctx.stroke()
            }
        }
    }

    Connections {
        target: view
        function onBackgroundColorChanged() { view.requestPaint() }
        function onTintColorChanged() { view.requestPaint() }
        function onTriangleHOffsetChanged() { view.requestPaint() }
        function onTriangleOnTopChanged() { view.requestPaint() }
        function onTriangleOnLeftChanged() { view.requestPaint() }
        function onTriangleBottomLeftAlignedChanged() { view.requestPaint() }
        function onTriangleBottomCenterAlignedChanged() { view.requestPaint() }
        function onTriangleBottomRightAlignedChanged() { view.requestPaint() }
    }

    // Clicks on the balloon never reach what lies under it.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    Item {
        id: contentArea
        x: view.triangleOnLeft ? view.triangleHeight : 0
        y: view.triangleOnTop ? view.triangleHeight : 0
        width: view.width - x
        height: view.height - y
        clip: view.clipContent
    }
}
