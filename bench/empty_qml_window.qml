import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    width: 1024
    height: 800
    visible: true
    title: "Nolva RAID Manager"
    color: "#1f2a36"
}
