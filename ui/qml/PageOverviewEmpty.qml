import QtQuick 2.15
import com.nolva 2.9
import "Controls"
import "Styles"
import "ViewSettings"

// The overview of an enclosure without arrays: the way to create the first one. A two-bay
// enclosure creates its array elsewhere (its sidebar button and modify wizard), so it gets no
// button here. While the disk list cannot be read the page says so and offers nothing.
ScrollablePage {
    id: page

    readonly property var currentAdapterItem: AdapterListModel.currentItem
    readonly property url createArrayWizardUrl: "qrc:///qml/Wizards/CreateArray/CreateArrayWizard.qml"

    bodyWidth: content.implicitWidth
    bodyHeight: content.implicitHeight

    function openCreateArrayWizard() {
        if (!currentAdapterItem)
            return
        showWizard(createArrayWizardUrl, {})
    }

    FreePDFilterProxyModel {
        id: freeDisks
    }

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
            objectName: "emptyHint"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 30
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: AppStyle.greyRegular
            font.pixelSize: 18
            visible: PDListModel.readable
            text: qsTr("Create an array to get started")
        }
        NotReadNotice {
            objectName: "disksNotRead"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 30
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 18
            visible: !PDListModel.readable
        }
        PushButton {
            objectName: "createArrayButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(120, implicitWidth)
            visible: !ViewSettings.is2tarnDevice && PDListModel.readable
            enabled: freeDisks.count > 1
            caption: qsTr("Create array")
            onClicked: page.openCreateArrayWizard()
        }
    }
}
