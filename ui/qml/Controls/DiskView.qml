import QtQuick 2.9
import QtGraphicalEffects 1.0
import "../Styles"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// One disk: a drive icon with its number and size. An enabled view toggles between "selected"
// and "unselected" on each click, and on Space while it has the focus (Tab reaches it; a frame
// shows it); a disabled one takes neither and shows "disabled" when it is interactive,
// "unselected" otherwise.
Item {
    id: view

    property string diskID: ""
    property string diskSize: ""
    property bool isSpare: false
    property bool intercative: true
    property bool showDiskSize: true
    property bool selectedByDefault: false
    readonly property bool selected: state === "selected"

    property color overlayColor: AppStyle.greyPressed
    property color textColor: AppStyle.grey70

    function toggle() {
        state = selected ? "unselected" : "selected"
    }

    function initialState() {
        if (enabled)
            return selectedByDefault ? "selected" : "unselected"
        return intercative ? "disabled" : "unselected"
    }

    width: 70
    height: 48
    activeFocusOnTab: enabled

    Keys.onPressed: {
        FocusNavigation.noteKey(event)
        if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
            event.accepted = true
            view.toggle()
        }
    }

    states: [
        State {
            name: "selected"
            PropertyChanges { target: view; overlayColor: AppStyle.blueRegular; textColor: AppStyle.grey40 }
        },
        State {
            name: "unselected"
            PropertyChanges { target: view; overlayColor: AppStyle.greyPressed; textColor: AppStyle.grey70 }
        },
        State {
            name: "disabled"
            PropertyChanges { target: view; overlayColor: AppStyle.greyRegular; textColor: AppStyle.grey70 }
        }
    ]

    Component.onCompleted: state = initialState()
    onEnabledChanged: {
        if (!enabled || state === "disabled")
            state = initialState()
    }

    Image {
        id: icon
        anchors.fill: parent
        source: view.isSpare ? AppStyle.driveSpareIcon : AppStyle.driveIcon
        sourceSize.width: 70
        sourceSize.height: 48
        smooth: true
        visible: false
    }

    ColorOverlay {
        objectName: "diskViewOverlay"
        anchors.fill: icon
        source: icon
        color: view.overlayColor
    }

    Text {
        objectName: "diskViewNumber"
        anchors.centerIn: parent
        text: view.diskID
        textFormat: Text.PlainText
        color: view.textColor
        font.family: AppFonts.latoRegular
        font.bold: true
        font.pixelSize: 18
    }

    Text {
        objectName: "diskViewSize"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        visible: view.showDiskSize
        text: view.diskSize
        textFormat: Text.PlainText
        color: view.textColor
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.smallerThanSmallFontSize
    }

    MouseArea {
        objectName: "diskViewMouseArea"
        anchors.fill: parent
        enabled: view.enabled
        onClicked: view.toggle()
    }

    FocusFrame {
        target: view
    }
}
