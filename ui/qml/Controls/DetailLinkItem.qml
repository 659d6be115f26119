import QtQuick 2.9
import "../Styles"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A link title above a description; the whole item is the link, which Tab reaches as one
// control: Space, Return and Enter follow it while it has the focus, which a frame shows.
Item {
    id: detailLink

    property alias title: titleLink.text
    property alias description: descriptionLabel.text
    property var colorScheme: AppStyle.blueScheme

    signal clicked()

    implicitWidth: Math.max(titleLink.implicitWidth, descriptionLabel.implicitWidth)
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true

    Keys.onPressed: {
        FocusNavigation.noteKey(event)
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            detailLink.clicked()
        }
    }

    FocusFrame {
        target: detailLink
    }

    Column {
        id: column
        width: parent.width
        spacing: 4

        LinkItem {
            id: titleLink
            activeFocusOnTab: false
            font.pixelSize: AppStyle.smallFontSize
            colorScheme: detailLink.colorScheme
            color: !detailLink.enabled ? AppStyle.grey30
                                       : detailLink.colorScheme[mouseArea.containsMouse ? "hovered" : "static"]
        }
        Label {
            id: descriptionLabel
            width: parent.width
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: detailLink.clicked()
    }
}
