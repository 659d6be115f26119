import QtQuick 2.9
import "../Styles"

// A link title above a description; the whole item is the link.
Item {
    id: detailLink

    property alias title: titleLink.text
    property alias description: descriptionLabel.text
    property var colorScheme: AppStyle.blueScheme

    signal clicked()

    implicitWidth: Math.max(titleLink.implicitWidth, descriptionLabel.implicitWidth)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 4

        LinkItem {
            id: titleLink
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
