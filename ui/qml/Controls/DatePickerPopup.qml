import QtQuick 2.9
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Styles 1.4 as Styles1
import "../Styles"

// A calendar pop-up at (popupX, popupY). Days above the 28th are unavailable in monthly mode,
// today is unavailable while currentDateLocked; unavailable days are red and cannot be chosen.
// A click emits clicked(date), a double click also closes, a click beside it closes. selectedDate
// is the one date the picker keeps, which the calendar shows selected: the control that opened the
// pop-up, which keeps the keyboard focus, moves it by keys (moveMark, moveMarkByMonths) and
// chooses it (chooseMarked).
Popup {
    id: datePopup

    property bool monthlyMode: false
    property bool currentDateLocked: false
    property date selectedDate: new Date()

    signal clicked(date date)

    // Opens with day selected.
    function open(day) {
        selectedDate = day
        showPopup()
    }

    function moveMark(days) {
        selectedDate = new Date(selectedDate.getFullYear(), selectedDate.getMonth(),
                              selectedDate.getDate() + days)
    }

    // The same day of a month `months` away, or that month's last day when it is shorter.
    function moveMarkByMonths(months) {
        var first = new Date(selectedDate.getFullYear(), selectedDate.getMonth() + months, 1)
        var last = new Date(first.getFullYear(), first.getMonth() + 1, 0).getDate()
        selectedDate = new Date(first.getFullYear(), first.getMonth(),
                              Math.min(selectedDate.getDate(), last))
    }

    // As a double click on the marked day.
    function chooseMarked() {
        return choose(selectedDate, true)
    }

    function sameDay(first, second) {
        return first.getFullYear() === second.getFullYear() && first.getMonth() === second.getMonth()
                && first.getDate() === second.getDate()
    }

    function isAvailable(day) {
        if (monthlyMode && day.getDate() > 28)
            return false
        if (currentDateLocked && sameDay(day, new Date()))
            return false
        return true
    }

    // Emits clicked for an available day; false for an unavailable one, which changes nothing.
    function choose(day, close) {
        if (!isAvailable(day))
            return false
        selectedDate = day
        clicked(day)
        if (close)
            hidePopup()
        return true
    }

    substrateColor: "transparent"
    onFocusLost: hidePopup()

    popupBody: PopupBorders {
        implicitWidth: 260
        implicitHeight: 190
        width: 260
        height: 190

        Controls1.Calendar {
            id: calendar
            anchors.fill: parent
            frameVisible: false
            selectedDate: datePopup.selectedDate
            onClicked: {
                if (!datePopup.choose(date, false))
                    selectedDate = datePopup.selectedDate
            }
            onDoubleClicked: {
                if (!datePopup.choose(date, true))
                    selectedDate = datePopup.selectedDate
            }

            // A click assigns the calendar's own date, which ends the binding above.
            Connections {
                target: datePopup
                function onSelectedDateChanged() {
                    calendar.selectedDate = datePopup.selectedDate
                }
            }

            style: Styles1.CalendarStyle {
                gridVisible: false
                navigationBar: Item {
                    implicitHeight: 30
                    LinkItem {
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u2039"
                        onClicked: control.showPreviousMonth()
                    }
                    Text {
                        anchors.centerIn: parent
                        text: styleData.title
                        font.family: AppFonts.latoBold
                        font.weight: Font.DemiBold
                        font.pixelSize: AppStyle.smallFontSize
                        color: AppStyle.grey13
                    }
                    LinkItem {
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u203A"
                        onClicked: control.showNextMonth()
                    }
                }
                dayOfWeekDelegate: Text {
                    height: 20
                    text: control.locale.dayName(styleData.dayOfWeek, Locale.ShortFormat)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.smallerThanSmallFontSize
                    color: AppStyle.grey60
                }
                dayDelegate: Item {
                    readonly property bool available: datePopup.isAvailable(styleData.date)
                    readonly property bool today: datePopup.sameDay(styleData.date, new Date())

                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.height
                        height: parent.height
                        radius: height / 2
                        color: styleData.selected ? AppStyle.blueRegular
                                                  : (parent.today ? AppStyle.grey90 : "transparent")
                    }
                    Text {
                        anchors.centerIn: parent
                        text: styleData.date.getDate()
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.smallFontSize
                        color: styleData.selected ? AppStyle.white
                               : !parent.available ? AppStyle.redRegular
                               : !styleData.valid ? AppStyle.redRegular
                               : !styleData.visibleMonth ? AppStyle.grey60
                               : AppStyle.grey13
                    }
                }
            }
        }
    }
}
