import QtQuick 2.15
import QtQuick.Controls.Private 1.0 as QQCPrivate

// The whole text of a label that elides it, shown as a tooltip while the mouse rests on the label.
// Placed inside the label: `TextToolTip { text: label.text; active: label.truncated }`. Only an
// active tip takes hover events, and then only over the label: clicks always pass through, and a
// label that shows its whole text leaves the hover to the mouse areas beneath it.
Item {
    id: tip

    property string text
    property bool active: false

    objectName: "textToolTip"
    anchors.fill: parent
    enabled: active

    HoverHandler {
        id: hover
        onHoveredChanged: {
            if (!hovered)
                QQCPrivate.Tooltip.hideText();
        }
    }

    Timer {
        interval: 500
        running: hover.hovered && tip.active
        onTriggered: QQCPrivate.Tooltip.showText(tip, hover.point.position, tip.text)
    }

    Component.onDestruction: {
        if (hover.hovered)
            QQCPrivate.Tooltip.hideText();
    }
}
