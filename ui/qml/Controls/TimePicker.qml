import QtQuick 2.9
import "../Styles"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A time field; a click, Space, Return, F4 or Alt+Down opens a list of the 96 quarter hours of a
// day 10 pixels below it, with the quarter hour of selectedTime marked and in view. Up and Down
// move the mark, Return, Enter or Space choose the marked time; choosing one sets selectedTime and
// closes the list. A click outside, Escape or the field losing the focus closes the list without
// choosing. The list is the only way in: the field takes no typing, shows no cursor and selects
// nothing, so what it shows is always selectedTime. The field keeps the keyboard focus while the
// list is open.
Input {
    id: picker

    property date selectedTime: new Date(2000, 0, 1, 0, 0, 0, 0)
    property real globalX: 0
    property real globalY: 0
    readonly property string timeFormat: Qt.locale().timeFormat(Locale.ShortFormat)
    // The times of the list, 00:00 to 23:45 in steps of 15 minutes.
    readonly property var timeList: {
        var times = []
        for (var quarter = 0; quarter < 96; ++quarter)
            times.push(new Date(2000, 0, 1, Math.floor(quarter / 4), (quarter % 4) * 15, 0, 0))
        return times
    }
    readonly property alias listShowing: timePopup.showing
    // The row of the open list that Up and Down move and Return chooses.
    property int markedIndex: 0

    function openList() {
        var origin = picker.mapToItem(null, 0, 0)
        globalX = origin.x
        globalY = origin.y
        var quarter = Math.floor((selectedTime.getHours() * 60 + selectedTime.getMinutes()) / 15)
        markedIndex = Math.max(0, Math.min(timeList.length - 1, quarter))
        timePopup.showPopup()
    }

    function choose(time) {
        selectedTime = time
        timePopup.hidePopup()
    }

    implicitWidth: 100
    width: 100
    readOnly: true
    selectByMouse: false
    menu: null
    horizontalAlignment: Text.AlignHCenter
    text: Qt.formatTime(selectedTime, timeFormat)

    onActiveFocusChanged: if (!activeFocus) timePopup.hidePopup()

    // A read-only field still moves its cursor and selects by keys: those keys stop here, and
    // the list's keys are taken here, Escape included while the list is open, so that it closes
    // the list and not the dialog. Tab moves on; Escape on the closed field reaches its dialog.
    Keys.onPressed: {
        if (FocusNavigation.isTab(event))
            return
        var choose = event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
        if (!timePopup.showing) {
            if (event.key === Qt.Key_Escape)
                return
            event.accepted = true
            if (FocusNavigation.opensList(event) && !event.isAutoRepeat)
                picker.openList()
            return
        }
        event.accepted = true
        if (event.key === Qt.Key_Escape)
            timePopup.hidePopup()
        else if (event.key === Qt.Key_Up)
            markedIndex = Math.max(0, markedIndex - 1)
        else if (event.key === Qt.Key_Down)
            markedIndex = Math.min(timeList.length - 1, markedIndex + 1)
        else if (choose && !event.isAutoRepeat)
            picker.choose(timeList[markedIndex])
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            picker.forceActiveFocus()
            if (timePopup.showing)
                timePopup.hidePopup()
            else
                picker.openList()
        }
    }

    Popup {
        id: timePopup
        substrateColor: "transparent"
        substrateOpacity: 0
        popupX: picker.globalX
        popupY: picker.globalY + picker.height + 10
        onFocusLost: hidePopup()
        popupBody: PopupBorders {
            implicitWidth: 110
            implicitHeight: 190
            width: 110
            height: 190

            ListView {
                id: timeView
                objectName: "timeList"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: picker.timeList
                currentIndex: picker.markedIndex
                highlightFollowsCurrentItem: false
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
                Component.onCompleted: positionViewAtIndex(currentIndex, ListView.Center)
                delegate: Item {
                    width: timeView.width
                    height: 36
                    Rectangle {
                        anchors.fill: parent
                        visible: index === picker.markedIndex
                        color: AppStyle.grey93
                    }
                    LinkItem {
                        anchors.centerIn: parent
                        font.pixelSize: AppStyle.smallFontSize
                        text: Qt.formatTime(modelData, picker.timeFormat)
                        onClicked: picker.choose(modelData)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: AppStyle.greyDisabled
                    }
                }
            }
            ScrollBar {
                target: timeView
            }
        }
    }
}
