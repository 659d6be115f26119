import QtQuick 2.15
import com.nolva 2.9
import "Controls"
import "Styles"

// The overview without any enclosure: a hint and a button that looks for enclosures again. Until
// the device layer is ready (the first look is still to come) the button is disabled.
ScrollablePage {
    id: page

    bodyWidth: content.implicitWidth
    bodyHeight: content.implicitHeight

    Column {
        id: content

        anchors.centerIn: parent
        spacing: 20

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            sourceSize: Qt.size(64, 64)
            source: AppStyle.noDeviceIcon
        }
        Label {
            objectName: "rescanHint"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            color: AppStyle.greyRegular
            text: qsTr("Connect your Nolva storage device to get started.")
        }
        PushButton {
            objectName: "rescanButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(120, implicitWidth)
            caption: qsTr("Rescan")
            enabled: App.deviceLayerReady
            onClicked: App.fetchAll()
        }
    }
}
