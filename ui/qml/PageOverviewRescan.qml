import QtQuick 2.15
import com.nolva 2.9
import "Controls"
import "Styles"

// The overview without any enclosure: a hint and a button that looks for enclosures again. Until
// the device layer is ready some families have not listed yet, so nothing says that no enclosure
// is attached: the page shows the busy indicator alone.
ScrollablePage {
    id: page

    readonly property bool searching: !App.deviceLayerReady

    bodyWidth: searching ? busy.width : content.implicitWidth
    bodyHeight: searching ? busy.height : content.implicitHeight

    AnimatedImage {
        id: busy
        objectName: "rescanBusy"
        anchors.centerIn: parent
        width: 48
        height: 48
        source: AppStyle.loadingIcon
        visible: page.searching
        playing: visible
    }

    Column {
        id: content

        anchors.centerIn: parent
        spacing: 20
        visible: !page.searching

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
            onClicked: App.fetchAll()
        }
    }
}
