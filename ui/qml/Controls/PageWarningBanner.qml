import QtQuick 2.15
import "../Styles"

// A yellow band with a black warning icon, a message and a link, as the state pages and the disks
// tab show above their content.
Rectangle {
    id: banner

    property alias text: message.text
    property alias linkText: link.text
    property alias iconSize: icon.width
    readonly property alias link: link

    signal linkClicked()

    implicitWidth: row.implicitWidth + 40
    implicitHeight: 46
    radius: 4
    color: AppStyle.yellowRegular

    Row {
        id: row

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Image {
            id: icon

            width: 24
            height: width
            sourceSize: Qt.size(width, height)
            anchors.verticalCenter: parent.verticalCenter
            source: AppStyle.notifWarningBlackIcon
        }
        Text {
            id: message

            objectName: "bannerText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: AppStyle.black
            font.family: AppFonts.latoBold
            font.pixelSize: AppStyle.regularFontSize
        }
        LinkItem {
            id: link

            objectName: "bannerLink"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: AppStyle.black
            font.underline: true
            onClicked: banner.linkClicked()
        }
    }
}
