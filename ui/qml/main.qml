import QtQuick 2.15
import QtQuick.Window 2.15
import com.nolva 2.9

// The main window until the pages arrive: the enclosures the device layer reports, the current
// one marked.
Window {
    id: window

    // The first binding reads "App": creating it creates every singleton read below. Automatic
    // visibility follows "visible".
    visibility: App.visibilityMinimized ? Window.Minimized : Window.AutomaticVisibility
    visible: true
    width: 1024
    height: 700
    title: "Nolva RAID Manager"
    color: "#1f2a36"

    // The row of the adapter list's current item; -1 without one.
    function currentRow() {
        var current = AdapterListModel.currentItem;
        if (!current)
            return -1;
        for (var row = 0; row < AdapterListModel.count; ++row) {
            if (AdapterListModel.get(row, "serial") === current.serial)
                return row;
        }
        return -1;
    }

    Component.onCompleted: App.init()

    Text {
        id: heading

        x: 24
        y: 20
        text: adapterList.count > 0 ? "Enclosures" : "No enclosure found"
        color: "#ffffff"
        font.pixelSize: 28
    }

    ListView {
        id: adapterList

        objectName: "adapterList"
        anchors {
            top: heading.bottom
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: 24
        }
        spacing: 6
        clip: true
        model: AdapterListModel
        currentIndex: window.currentRow()

        delegate: Rectangle {
            readonly property bool isCurrent: ListView.isCurrentItem

            width: ListView.view.width
            height: 56
            radius: 4
            color: isCurrent ? "#2d5b86" : "#2a3847"
            border.color: isCurrent ? "#7fb8ef" : "transparent"
            border.width: 2

            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                text: (model.subDeviceCurrentNamePostfix > 1
                       ? model.subDeviceCurrentName + " (%1)".arg(model.subDeviceCurrentNamePostfix)
                       : model.subDeviceCurrentName)
                color: "#ffffff"
                font.pixelSize: 18
                font.bold: parent.isCurrent
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 16
                text: model.serial
                color: "#c4d3e2"
                font.pixelSize: 15
            }
        }
    }
}
