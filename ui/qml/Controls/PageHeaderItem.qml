import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../Styles"

// A page's title with up to two grey buttons at the right, both as wide as the wider one.
RowLayout {
    id: header

    property string text
    readonly property alias leftButton: leftPushButton
    readonly property alias rightButton: rightPushButton
    property alias leftButtonCaption: leftPushButton.caption
    property alias rightButtonCaption: rightPushButton.caption
    readonly property real maxButtonWidth: Math.max(leftPushButton.visible ? leftPushButton.implicitWidth : 0,
                                                    rightPushButton.visible ? rightPushButton.implicitWidth : 0)

    signal leftButtonClicked
    signal rightButtonClicked

    spacing: 20

    Text {
        id: title
        objectName: "pageHeaderTitle"
        Layout.fillWidth: true
        Layout.minimumHeight: 80
        verticalAlignment: Text.AlignVCenter
        text: header.text
        elide: Text.ElideRight
        TextToolTip {
            text: parent.text
            active: parent.truncated
        }
        font.family: AppFonts.latoBold
        font.weight: Font.Bold
        font.pixelSize: AppStyle.extraLargeFontSize
        color: AppStyle.grey30
    }

    PushButton {
        id: leftPushButton
        objectName: "pageHeaderLeftButton"
        colorScheme: AppStyle.greyScheme
        Layout.preferredWidth: header.maxButtonWidth
        visible: caption !== ""
        onClicked: header.leftButtonClicked()
    }

    PushButton {
        id: rightPushButton
        objectName: "pageHeaderRightButton"
        colorScheme: AppStyle.greyScheme
        Layout.preferredWidth: header.maxButtonWidth
        visible: caption !== ""
        onClicked: header.rightButtonClicked()
    }
}
