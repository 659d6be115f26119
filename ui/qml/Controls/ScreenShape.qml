import QtQuick 2.15
import "../Styles"
import "Internal"

// The scaffold of a screen: a grey header band at the top, a status bar at the bottom and the body
// between them. The body keeps both bands' space even while they are hidden. While no dialog lies
// over the screen, Tab moves the focus round its controls, and the focused one shows it
// (ScreenKeys).
Rectangle {
    id: shape

    default property alias content: body.data
    property alias header: headerArea.data
    property alias statusBar: statusBarArea.data
    property alias headerVisible: headerArea.visible
    property alias statusBarVisible: statusBarArea.visible

    readonly property alias headerItem: headerArea
    readonly property alias bodyItem: body
    readonly property alias statusBarItem: statusBarArea

    color: AppStyle.white

    ScreenKeys {
        screen: shape
    }

    Rectangle {
        id: headerArea
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: AppStyle.screenHeaderHeight
        color: AppStyle.grey86
    }

    Item {
        id: body
        anchors.top: parent.top
        anchors.topMargin: AppStyle.screenHeaderHeight
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppStyle.screenStatusBarHeight
        anchors.left: parent.left
        anchors.right: parent.right
    }

    Item {
        id: statusBarArea
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: AppStyle.screenStatusBarHeight
    }
}
