import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Utils/ScheduleRules.js" as ScheduleRules

// Schedules a background task (initialization, consistency check, check and repair) of the
// current array, or edits a scheduled job (`editMode` with `editableScheduleItem`, the row's
// values, and `proxyModel`, the maintenance tab's schedule list). An edit stores the new job in
// the old one's place in one step, so the store holds one of the two whatever happens, full or
// not. A job the store refuses leaves the wizard open with what the user chose, under a notice
// that says why; where the enclosure's serial is another attached enclosure's too, which the
// store always refuses, the notice shows as the wizard opens.
Wizard {
    id: scheduleWizard

    property bool editMode: false
    property bool notForToday: false
    guardedList: PackageVDListModel
    property int vdBGAType: EnumTypes.VDBGA_None
    property int scheduleType: EnumTypes.Schedule_Weekly
    property var editableScheduleItem: null
    property var proxyModel: null
    // The edited row of proxyModel as the opener saw it; the job is found again by its id.
    property int index: -1
    // The wizard's notion of now; tests set it.
    property var today: new Date()

    property var settingDate: ScheduleRules.firstDate(today, notForToday)
    property var startDateTime: new Date(2000, 0, 1, 10, 0, 0, 0)
    property int settingDateSupplement: 0

    readonly property var currentPackageVDItem: PackageVDListModel.currentItem
    readonly property bool shortList: vdBGAType === EnumTypes.VDBGA_InitBackGround
    readonly property var fullFrequencies: [
        { "name": RangeModel.scheduleDescription(EnumTypes.Schedule_RunOnce), "value": EnumTypes.Schedule_RunOnce },
        { "name": RangeModel.scheduleDescription(EnumTypes.Schedule_Daily), "value": EnumTypes.Schedule_Daily },
        { "name": RangeModel.scheduleDescription(EnumTypes.Schedule_Weekly), "value": EnumTypes.Schedule_Weekly },
        { "name": RangeModel.scheduleDescription(EnumTypes.Schedule_Monthly), "value": EnumTypes.Schedule_Monthly }
    ]
    readonly property var shortFrequencies: [fullFrequencies[0]]
    readonly property var frequencies: shortList ? shortFrequencies : fullFrequencies
    readonly property bool weeklySelected: !shortList && scheduleType === EnumTypes.Schedule_Weekly
    readonly property bool monthlySelected: !shortList && scheduleType === EnumTypes.Schedule_Monthly
    readonly property bool canSave: ScheduleRules.canSave(editMode, vdBGAType, scheduleType,
                                                          settingDateSupplement)
    readonly property url sharedSerialWarningUrl: "qrc:///qml/Wizards/Warnings/ScheduleNeedsOwnSerialWarning.qml"
    readonly property url notSavedWarningUrl: "qrc:///qml/Wizards/Warnings/ScheduleNotSavedWarning.qml"

    title: editMode ? qsTr("Edit schedule") : qsTr("New schedule")
    progress: 1

    // An enumeration value of a row as a number: rows hand enumerations over as numbers or as
    // enumerator names.
    function enumValue(value) {
        if (typeof value === "number")
            return value
        var number = Number(value)
        if (!isNaN(number))
            return number
        var named = EnumTypes[String(value)]
        return named !== undefined ? named : -1
    }

    // Page values of an edited job, read from its row.
    function loadEditedJob() {
        var item = editableScheduleItem
        if (!item)
            return
        var type = enumValue(item.scheduleType)
        settingDate = ScheduleRules.startDate(
                    ScheduleRules.storedDate(type, item.settingDate, item.creationDateTimeString),
                    today, notForToday)
        var time = ScheduleRules.isValidDate(item.settingTime) ? item.settingTime : item.startDateTime
        if (ScheduleRules.isValidDate(time))
            startDateTime = new Date(2000, 0, 1, time.getHours(), time.getMinutes(), 0, 0)
        vdBGAType = enumValue(item.vdBGAType)
        scheduleType = type
        settingDateSupplement = ScheduleRules.supplementFromStore(type, item.settingDateSupplement)
    }

    // A background initialization runs once only.
    function keepFrequencyAllowed() {
        if (vdBGAType === EnumTypes.VDBGA_InitBackGround && scheduleType !== EnumTypes.Schedule_RunOnce) {
            scheduleType = EnumTypes.Schedule_RunOnce
            settingDateSupplement = 0
        }
    }

    function chooseFrequency(position) {
        if (position < 0 || position >= frequencies.length)
            return
        scheduleType = frequencies[position].value
        if (scheduleType === EnumTypes.Schedule_Monthly)
            settingDateSupplement = settingDate.getDate()
        else
            settingDateSupplement = 0
    }

    function chooseWeekday(position, checked) {
        settingDateSupplement = checked ? position + 1 : 0
    }

    function chooseDate(date) {
        settingDate = ScheduleRules.localDay(date.getFullYear(), date.getMonth(), date.getDate())
        if (monthlySelected)
            settingDateSupplement = ScheduleRules.monthlyDayAfterPick(settingDateSupplement, date)
    }

    // The notice of a refused job, over the wizard.
    function showRefusal(answer) {
        if (App.notDoneOnTwin(answer))
            return
        if (answer === EnumTypes.Error_NotSupported)
            popupLoader.showPopup(sharedSerialWarningUrl, { "reason": editMode ? "edit" : "add" })
        else
            popupLoader.showPopup(notSavedWarningUrl, { "editing": editMode })
    }

    function save() {
        if (!canSave)
            return
        var saved = editMode
                ? ScheduleListModel.replaceSchedule(editableScheduleItem ? editableScheduleItem.id : -1,
                                                    vdBGAType, scheduleType, startDateTime, settingDate,
                                                    settingDateSupplement)
                : ScheduleListModel.addSchedule(vdBGAType, scheduleType, startDateTime, settingDate,
                                                settingDateSupplement)
        if (!saved) {
            LogUI.warn(editMode ? "Schedule: the edited job was not saved; the job is unchanged"
                                : "Schedule: the job was not added")
            showRefusal(ScheduleListModel.lastAddAnswer())
            return
        }
        closeWizard()
    }

    // Says at once what a Save would meet.
    function checkEnclosure() {
        if (ScheduleListModel.checkCurrentAdapter() === EnumTypes.Error_NotSupported)
            popupLoader.showPopup(sharedSerialWarningUrl, { "reason": "opening" })
    }

    onVdBGATypeChanged: keepFrequencyAllowed()
    Component.onCompleted: {
        keepFrequencyAllowed()
        Qt.callLater(checkEnclosure)
    }

    initPage: SchedulePage {
        wizard: scheduleWizard
    }
}
