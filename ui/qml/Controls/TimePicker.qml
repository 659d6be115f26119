import QtQuick 2.9
import "../Styles"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A time field; a click opens a list of the 96 quarter hours of a day 10 pixels below it.
// Choosing one sets selectedTime; a click outside, Enter or the field losing the focus closes
// the list. The list is the only way in: the field takes no typing, shows no cursor and selects
// nothing, so what it shows is always selectedTime.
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

    function openList() {
        var origin = picker.mapToItem(null, 0, 0)
        globalX = origin.x
        globalY = origin.y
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

    onAccepted: timePopup.hidePopup()
    onActiveFocusChanged: if (!activeFocus) timePopup.hidePopup()

    // A read-only field still moves its cursor and selects by keys: those keys stop here. Tab
    // moves on, Return and Enter reach the field (which closes the list), Escape its dialog.
    Keys.onPressed: {
        if (!FocusNavigation.isTab(event) && event.key !== Qt.Key_Return
                && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Escape)
            event.accepted = true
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
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: picker.timeList
                delegate: Item {
                    width: timeView.width
                    height: 36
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
