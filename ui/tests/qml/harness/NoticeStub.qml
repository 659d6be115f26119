import QtQuick 2.15

// A popup that tests queue in the root's popup slot in place of the program's notices. It takes
// the properties those notices take, so that any of them can be recorded.
Item {
    property string tag
    property bool forceResetScreenIndex: false
    property string newDeviceSerial
    property string newDeviceDescription
    property string newDeviceAlias
    property string itemName
    property var muteCallback: null
    property var cancelCallback: null

    anchors.fill: parent
}
