import QtQuick 2.15
import QtQuick.Layouts 1.3
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Utils"
import "../../Utils/FocusNavigation.js" as FocusNavigation
import "../../Utils/ScheduleRules.js" as ScheduleRules

// The schedule wizard's page: frequency, day of the week, start date and time and, when editing,
// the task.
ButtonsWizardPage {
    id: page

    readonly property var array: wizard ? wizard.currentPackageVDItem : null
    readonly property var weekdays: [qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"),
                                     qsTr("Sat"), qsTr("Sun")]
    readonly property var tasks: [
        { "value": EnumTypes.VDBGA_CheckOnly, "supported": array !== null && array.supportConsistencyCheck },
        { "value": EnumTypes.VDBGA_CheckAndFix,
          "supported": array !== null && array.supportConsistencyCheckAndFix },
        { "value": EnumTypes.VDBGA_InitBackGround, "supported": array !== null && array.supportInitialization }
    ]
    readonly property alias frequencyBox: frequencyBox
    readonly property alias datePicker: datePicker
    readonly property alias timePicker: timePicker

    bodyHeight: content.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: wizard && wizard.editMode ? qsTr("Save") : qsTr("Create")
    rightButton.enabled: wizard !== null && wizard.canSave

    function showFrequency() {
        frequencyBox.currentIndex = ScheduleRules.frequencyIndex(wizard.scheduleType, wizard.shortList)
    }

    function showPage() {
        wizard.progress = 1
        wizard.icon.visible = false
    }

    onActivatingPage: {
        if (wizard.editMode)
            wizard.loadEditedJob()
        showFrequency()
        showPage()
    }
    onActivePage: showPage()
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: wizard.save()

    Connections {
        target: page.wizard
        function onScheduleTypeChanged() { page.showFrequency() }
        function onShortListChanged() { page.showFrequency() }
    }

    component BoldLabel: Text {
        textFormat: Text.PlainText
        font.family: AppFonts.latoBold
        font.bold: true
        font.pixelSize: AppStyle.regularFontSize
        color: AppStyle.grey13
    }

    Column {
        id: content
        width: parent.width
        spacing: 24

        Row {
            spacing: 10

            BoldLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Repeat: ")
            }
            ComboBox {
                id: frequencyBox
                objectName: "scheduleFrequency"
                anchors.verticalCenter: parent.verticalCenter
                model: page.wizard ? page.wizard.frequencies : []
                textRole: "name"
                dropDownAnchor: Item.BottomLeft
                onActivated: page.wizard.chooseFrequency(index)
            }
        }

        Row {
            objectName: "scheduleWeekdays"
            visible: page.wizard !== null && page.wizard.weeklySelected
            spacing: 14

            Repeater {
                model: page.weekdays

                CheckBox {
                    objectName: "scheduleWeekday" + index
                    text: modelData
                    checked: page.wizard.settingDateSupplement === index + 1
                    onClicked: {
                        page.wizard.chooseWeekday(index, checked)
                        checked = Qt.binding(function() { return page.wizard.settingDateSupplement === index + 1 })
                    }
                }
            }
        }

        Row {
            spacing: 10

            BoldLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Start date")
            }
            // Opens the calendar by a click, Space, Return, F4 or Alt+Down, and keeps the keyboard
            // focus while it is open: the arrows move the marked day by a day or a week, Page Up
            // and Page Down by a month, Return, Enter or Space choose it, and Escape or leaving the
            // button closes the calendar without choosing.
            Rectangle {
                id: dateButton
                objectName: "scheduleDateButton"
                anchors.verticalCenter: parent.verticalCenter
                width: dateRow.implicitWidth + 20
                height: 32
                radius: 4
                border.width: 1
                border.color: dateMouse.containsMouse ? AppStyle.blueRegular : AppStyle.grey86
                color: AppStyle.white
                activeFocusOnTab: true

                function openCalendar() {
                    var origin = dateButton.mapToItem(null, 0, dateButton.height + 10)
                    datePicker.popupX = origin.x
                    datePicker.popupY = origin.y
                    datePicker.open(page.wizard.settingDate)
                }

                onActiveFocusChanged: if (!activeFocus) datePicker.hidePopup()

                // Escape on the closed button reaches the wizard; in the open calendar it closes
                // only the calendar.
                Keys.onPressed: {
                    FocusNavigation.noteKey(event)
                    if (FocusNavigation.isTab(event))
                        return
                    var choose = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                            || event.key === Qt.Key_Space
                    if (!datePicker.showing) {
                        if (FocusNavigation.opensList(event) && !event.isAutoRepeat) {
                            event.accepted = true
                            openCalendar()
                        }
                        return
                    }
                    event.accepted = true
                    if (event.key === Qt.Key_Escape)
                        datePicker.hidePopup()
                    else if (event.key === Qt.Key_Left)
                        datePicker.moveMark(-1)
                    else if (event.key === Qt.Key_Right)
                        datePicker.moveMark(1)
                    else if (event.key === Qt.Key_Up)
                        datePicker.moveMark(-7)
                    else if (event.key === Qt.Key_Down)
                        datePicker.moveMark(7)
                    else if (event.key === Qt.Key_PageUp)
                        datePicker.moveMarkByMonths(-1)
                    else if (event.key === Qt.Key_PageDown)
                        datePicker.moveMarkByMonths(1)
                    else if (choose && !event.isAutoRepeat)
                        datePicker.chooseMarked()
                }

                FocusFrame {
                    target: dateButton
                    radius: dateButton.radius + 3
                }

                Row {
                    id: dateRow
                    anchors.centerIn: parent
                    spacing: 8

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        sourceSize: Qt.size(18, 18)
                        source: AppStyle.calendarIcon
                    }
                    Text {
                        objectName: "scheduleDateText"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.regularFontSize
                        color: AppStyle.grey13
                        text: page.wizard ? page.wizard.settingDate.toLocaleDateString(Qt.locale(), "d MMMM yyyy") : ""
                    }
                }

                MouseArea {
                    id: dateMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        dateButton.forceActiveFocus()
                        dateButton.openCalendar()
                    }
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
                color: AppStyle.grey13
                text: qsTr("at")
            }
            TimePicker {
                id: timePicker
                objectName: "scheduleTime"
                anchors.verticalCenter: parent.verticalCenter
                width: 100
                selectedTime: page.wizard ? page.wizard.startDateTime : new Date(2000, 0, 1, 10, 0, 0, 0)
                onSelectedTimeChanged: {
                    if (page.wizard && page.wizard.startDateTime.getTime() !== selectedTime.getTime())
                        page.wizard.startDateTime = selectedTime
                }
            }
        }

        Column {
            objectName: "scheduleTasks"
            visible: page.wizard !== null && page.wizard.editMode
            spacing: 10

            Repeater {
                model: page.tasks

                RadioButton {
                    objectName: "scheduleTask" + modelData.value
                    visible: modelData.supported
                    text: RangeModel.vdBGADescription(modelData.value)
                    checked: page.wizard.vdBGAType === modelData.value
                    onClicked: {
                        page.wizard.vdBGAType = modelData.value
                        checked = Qt.binding(function() { return page.wizard.vdBGAType === modelData.value })
                    }
                }
            }
        }
    }

    DatePickerPopup {
        id: datePicker
        monthlyMode: page.wizard !== null && page.wizard.monthlySelected
        currentDateLocked: page.wizard !== null && page.wizard.notForToday
        onClicked: page.wizard.chooseDate(date)
    }
}
