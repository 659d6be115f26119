import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    width: 1024
    height: 700
    visible: true
    title: "Nolva RAID Manager"
    color: "#1f2a36"

    Text {
        anchors.centerIn: parent
        text: "Nolva RAID Manager"
        color: "#ffffff"
        font.pixelSize: 32
    }
}
