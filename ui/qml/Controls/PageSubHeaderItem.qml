import QtQuick 2.15
import "../Styles"

// A grey band with a heading and a details link: the link at the right ("default"), or alone at
// the left in the regular size ("leftOriented").
Rectangle {
    id: subHeader

    property string text
    property string details

    signal detailsClicked

    implicitWidth: 10 + title.implicitWidth + 20 + link.implicitWidth + 10
    implicitHeight: Math.max(38, title.implicitHeight, link.implicitHeight)
    radius: 6
    color: AppStyle.grey95
    state: "default"

    Text {
        id: title
        objectName: "pageSubHeaderTitle"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: link.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: subHeader.text
        elide: Text.ElideRight
        TextToolTip {
            text: parent.text
            active: parent.truncated
        }
        font.family: AppFonts.latoBold
        font.weight: Font.Bold
        font.pixelSize: AppStyle.smallFontSize
        color: AppStyle.headerTextColor
    }

    LinkItem {
        id: link
        objectName: "pageSubHeaderLink"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: subHeader.details
        font.pixelSize: AppStyle.smallFontSize
        onClicked: subHeader.detailsClicked()
    }

    states: [
        State { name: "default" },
        State {
            name: "leftOriented"
            AnchorChanges {
                target: link
                anchors.right: undefined
                anchors.left: subHeader.left
            }
            PropertyChanges {
                target: link
                anchors.leftMargin: 5
                width: subHeader.width - 10 - 5
                font.pixelSize: AppStyle.regularFontSize
            }
            PropertyChanges {
                target: title
                visible: false
            }
        }
    ]
}
