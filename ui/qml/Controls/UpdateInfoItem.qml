import QtQuick 2.9
import "../Styles"

// One product's update status on the updates page: its name and version, a status icon and text,
// and, when an update is available, the link that starts it.
Column {
    id: updateInfoItem

    property string description: ""
    property string downloadLinkDescription: ""
    property string actualVersion: "1.00"
    readonly property alias statusText: statusLabel.text
    readonly property alias link: downloadLink

    signal linkClicked()

    spacing: 0
    state: "unknown"

    Row {
        height: 30
        spacing: 5

        Text {
            objectName: "updateItemDescription"
            anchors.verticalCenter: parent.verticalCenter
            text: updateInfoItem.description
            font.family: AppFonts.latoRegular
            font.weight: Font.Medium
            font.pixelSize: 14
            color: AppStyle.grey30
        }
        InfoLabel {
            objectName: "updateItemVersion"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTr("(v %1)").arg(updateInfoItem.actualVersion)
        }
    }

    Row {
        spacing: 10

        Item {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter

            Image {
                id: statusImage
                objectName: "updateItemStatusIcon"
                anchors.centerIn: parent
                width: 20
                height: 20
                sourceSize.width: 20
                sourceSize.height: 20
                smooth: true
            }
            AnimatedImage {
                id: loading
                objectName: "updateItemLoading"
                anchors.centerIn: parent
                width: 18
                height: 18
                source: AppStyle.loadingIcon
                visible: false
                playing: visible
            }
        }
        Text {
            id: statusLabel
            objectName: "updateItemStatus"
            anchors.verticalCenter: parent.verticalCenter
            font.family: AppFonts.latoRegular
            font.weight: Font.DemiBold
            font.pixelSize: AppStyle.regularFontSize
            color: AppStyle.grey30
        }
    }

    LinkItem {
        id: downloadLink
        objectName: "updateItemLink"
        topPadding: 10
        text: updateInfoItem.downloadLinkDescription
        visible: updateInfoItem.state === "updateAvailable" && text !== ""
        onClicked: updateInfoItem.linkClicked()
    }

    states: [
        State {
            name: "checking"
            PropertyChanges { target: statusImage; visible: false }
            PropertyChanges { target: loading; visible: true }
            PropertyChanges { target: statusLabel; text: qsTr("checking") }
        },
        State {
            name: "upToDate"
            PropertyChanges { target: statusImage; source: AppStyle.okIcon }
            PropertyChanges { target: statusLabel; text: qsTr("Up to date") }
        },
        State {
            name: "updateAvailable"
            PropertyChanges { target: statusImage; source: AppStyle.notifWarningIcon }
            PropertyChanges { target: statusLabel; text: qsTr("Update available") }
        },
        State {
            name: "serverIsUnreachable"
            PropertyChanges { target: statusImage; source: AppStyle.notifErrorIcon }
            PropertyChanges { target: statusLabel; text: qsTr("Cannot reach the update server") }
        },
        State {
            name: "unknown"
            PropertyChanges { target: statusImage; source: AppStyle.helpIcon }
            PropertyChanges { target: statusLabel; text: qsTr("Unknown") }
        }
    ]
}
