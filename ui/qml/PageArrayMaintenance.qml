import QtQuick 2.15
import com.nolva 2.9
import "Controls"
import "Styles"
import "Utils/PageRules.js" as PageRules
import "Utils/FocusNavigation.js" as FocusNavigation

// The "Maintenance" tab of the array page: runs or schedules a background initialization or a
// consistency check (with or without repair) on the array, and lists its scheduled jobs.
Item {
    id: page

    property int modelIndex: -1
    // The array page hands over its helper; alone, the tab uses its own.
    property var manageHelper: ownHelper
    readonly property var currentPackageVDItem: PackageVDListModel.currentItem
    readonly property var currentAdapterItem: AdapterListModel.currentItem
    readonly property int packageVDID: currentPackageVDItem ? currentPackageVDItem.id : -1
    readonly property bool supportInitialization: currentPackageVDItem !== null
                                                  && currentPackageVDItem.supportInitialization
    readonly property bool supportConsistencyCheck: currentPackageVDItem !== null
                                                    && currentPackageVDItem.supportConsistencyCheck
    readonly property bool supportConsistencyCheckAndFix: currentPackageVDItem !== null
                                                          && currentPackageVDItem.supportConsistencyCheckAndFix
    readonly property bool anyTaskSupported: supportInitialization || supportConsistencyCheck
                                             || supportConsistencyCheckAndFix
    // The checked option: "init", "check", "checkAndFix" or "" for none.
    property string checkedOption: ""
    readonly property bool actionsEnabled: checkedOption !== "" && anyTaskSupported
    readonly property var columnFractions: [0.36, 0.15, 0.25, 0.24]
    readonly property int rowHeight: 44
    readonly property real bodyWidth: Math.max(600, width)
    readonly property alias scheduleProxy: scheduleProxy
    readonly property int scheduleRowCount: scheduleRows.count
    readonly property alias checkOnlyCommand: checkOnlyCommand
    readonly property alias checkAndFixCommand: checkAndFixCommand
    readonly property alias initCommand: initCommand

    readonly property url scheduleWizardUrl: "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml"
    readonly property url mediaPatrolRunningWarningUrl: "qrc:///qml/Wizards/Warnings/MediaPatrolPdIsRunningWarning.qml"
    readonly property url consistencyCheckWarningUrl: "qrc:///qml/Wizards/Warnings/UnableToPerformConsistencyCheckWarning.qml"

    implicitWidth: bodyWidth
    implicitHeight: scheduleTable.y + scheduleTable.implicitHeight + 20

    onSupportInitializationChanged: uncheckUnsupported()
    onSupportConsistencyCheckChanged: uncheckUnsupported()
    onSupportConsistencyCheckAndFixChanged: uncheckUnsupported()

    function uncheckUnsupported() {
        if ((checkedOption === "init" && !supportInitialization)
                || (checkedOption === "check" && !supportConsistencyCheck)
                || (checkedOption === "checkAndFix" && !supportConsistencyCheckAndFix))
            checkedOption = ""
    }

    function optionText(option) {
        switch (option) {
        case "init":
            return qsTr("Background initialization")
        case "check":
            return qsTr("Consistency check")
        case "checkAndFix":
            return qsTr("Consistency check and fix")
        }
        return ""
    }

    function optionActivity(option) {
        switch (option) {
        case "init":
            return EnumTypes.VDBGA_InitBackGround
        case "checkAndFix":
            return EnumTypes.VDBGA_CheckAndFix
        }
        return EnumTypes.VDBGA_CheckOnly
    }

    function openScheduleWizard(properties) {
        showWizard(scheduleWizardUrl, properties)
    }

    function run() {
        if (!actionsEnabled || !currentPackageVDItem || currentPackageVDItem.disks.length === 0)
            return
        var option = checkedOption
        if (manageHelper.hasMediaPatrolItem) {
            var index = modelIndex
            var activity = optionActivity(option)
            popupLoader.showPopup(mediaPatrolRunningWarningUrl, {
                "activityName": optionText(option),
                "callback": function() {
                    page.openScheduleWizard({ "modelIndex": index, "vdBGAType": activity,
                                              "notForToday": true,
                                              "scheduleType": EnumTypes.Schedule_RunOnce })
                }
            })
            return
        }
        App.execCommand(option === "init" ? initCommand
                        : option === "checkAndFix" ? checkAndFixCommand : checkOnlyCommand)
        checkedOption = ""
    }

    function schedule() {
        if (!actionsEnabled)
            return
        var init = checkedOption === "init"
        openScheduleWizard({ "modelIndex": modelIndex, "vdBGAType": optionActivity(checkedOption),
                             "scheduleType": init ? EnumTypes.Schedule_RunOnce
                                                  : EnumTypes.Schedule_Weekly })
    }

    // The role values of a row of the schedule table, read from the schedule list.
    function scheduleRowData(row) {
        var sourceRow = scheduleProxy.mapToSource(scheduleProxy.index(row, 0)).row
        return ScheduleListModel.get(sourceRow)
    }

    function listedJobIds() {
        var ids = []
        for (var row = 0; row < scheduleRows.count; ++row)
            ids.push(scheduleRowData(row).id)
        return ids
    }

    // "Edit schedule" for the job of the row. Its Save replaces the job by a new one, which the
    // list may show in another row: when the wizard closes, the Edit menu of the row of the job
    // listed anew (of the job itself when the edit was not saved) has the focus back.
    function editJob(row) {
        var job = scheduleRowData(row)
        var listed = listedJobIds()
        openScheduleWizard({ "editMode": true, "editableScheduleItem": job, "proxyModel": scheduleProxy,
                             "index": row })
        if (typeof wizardLoader !== "undefined" && wizardLoader && wizardLoader.focusReturn)
            wizardLoader.focusReturn.follow(page, function () { return page.editMenuOfEditedJob(job.id, listed) })
    }

    function editMenuOfEditedJob(jobId, listedBefore) {
        var kept = null
        for (var row = 0; row < scheduleRows.count; ++row) {
            var id = scheduleRowData(row).id
            var item = scheduleRows.itemAt(row)
            if (listedBefore.indexOf(id) < 0)
                return item ? item.editMenu : null
            if (id === jobId && item)
                kept = item.editMenu
        }
        return kept
    }

    // Up and Down on a row's Edit: the focus goes, with its frame, to the Edit of the row above or
    // below; the first and the last row keep it.
    function focusEditOfRow(row) {
        var item = scheduleRows.itemAt(Math.max(0, Math.min(row, scheduleRows.count - 1)))
        if (!item)
            return
        FocusNavigation.beginMove()
        item.editMenu.forceActiveFocus(Qt.TabFocusReason)
        FocusNavigation.endMove()
    }

    // A refusal on one of twins that nothing tells apart has the "Not done" notice alone: the
    // warning's advice (a background initialization, which erases the array) answers no fault.
    function checkRefused(code) {
        if (!App.notDoneOnTwin(code))
            showWizard(consistencyCheckWarningUrl, {})
    }

    function refreshAfterCommand() {
        if (NotificationReceiver.fetchAllEvents())
            return
        if (modelIndex !== -1)
            PackageVDListModel.extendItem(modelIndex)
        else
            PackageVDListModel.extendCurrentItem()
    }

    // A row's time of day, with the date of its start (a run-once job's date, a repeating job's
    // first day until it has run) where it has one.
    function timeText(startDateTime, settingTime) {
        var time = settingTime ? settingTime.toLocaleTimeString(Qt.locale(), Locale.ShortFormat) : ""
        if (!PageRules.isValidDate(startDateTime))
            return time
        return qsTr("%1 at %2").arg(startDateTime.toLocaleDateString(Qt.locale(), "d MMMM yyyy")).arg(time)
    }

    PackageVDItemManageFunctionHelper {
        id: ownHelper
        packageVDID: page.manageHelper === ownHelper ? page.packageVDID : -1
    }

    CheckPackageVD {
        id: checkOnlyCommand
        packageVDID: page.packageVDID
        checkType: EnumTypes.Check_CheckOnly
        onSuccess: page.refreshAfterCommand()
        onError: page.checkRefused(error)
    }

    CheckPackageVD {
        id: checkAndFixCommand
        packageVDID: page.packageVDID
        checkType: EnumTypes.Check_CheckAndFix
        onSuccess: page.refreshAfterCommand()
        onError: page.checkRefused(error)
    }

    InitPackageVD {
        id: initCommand
        packageVDID: page.packageVDID
        initType: EnumTypes.Init_BackGround
        onSuccess: page.refreshAfterCommand()
    }

    ScheduleSortingProxyModel {
        id: scheduleProxy
        adapterSN: page.currentAdapterItem ? page.currentAdapterItem.serial : ""
        packageVDID: page.packageVDID
    }

    Column {
        id: options

        y: 20
        width: parent.width
        spacing: 20

        Repeater {
            id: optionRepeater

            model: [
                { "option": "init", "enabledRole": "supportInitialization",
                  "hint": qsTr("Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress."),
                  "description": qsTr("Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array's capacity. You can safely write new data during the initialization.") },
                { "option": "check", "enabledRole": "supportConsistencyCheck",
                  "hint": qsTr("Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized."),
                  "description": qsTr("Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.") },
                { "option": "checkAndFix", "enabledRole": "supportConsistencyCheckAndFix",
                  "hint": qsTr("Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized."),
                  "description": qsTr("Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.") }
            ]

            Column {
                id: optionColumn

                readonly property string option: modelData.option
                readonly property bool optionEnabled: page[modelData.enabledRole]

                objectName: "option_" + option
                width: options.width
                spacing: 4

                Item {
                    width: radio.implicitWidth + 30
                    height: radio.implicitHeight

                    RadioButton {
                        id: radio

                        objectName: "radio_" + optionColumn.option
                        enabled: optionColumn.optionEnabled
                        text: page.optionText(optionColumn.option)
                        checked: page.checkedOption === optionColumn.option
                        onClicked: {
                            page.checkedOption = optionColumn.option
                            checked = Qt.binding(function() {
                                return page.checkedOption === optionColumn.option })
                        }
                    }
                    HintItem {
                        objectName: "hint_" + optionColumn.option
                        target: radio
                        visible: !optionColumn.optionEnabled
                        showContentAbove: optionColumn.option !== "init"
                        text: modelData.hint
                    }
                }
                Label {
                    objectName: "description_" + optionColumn.option
                    x: 26
                    width: parent.width - x
                    font.pixelSize: AppStyle.smallFontSize
                    color: optionColumn.optionEnabled ? AppStyle.greyPressed : AppStyle.greyRegular
                    text: modelData.description
                }
            }
        }

        Row {
            spacing: 20

            PushButton {
                objectName: "runButton"
                width: Math.max(120, implicitWidth)
                enabled: page.actionsEnabled
                caption: qsTr("Run")
                onClicked: page.run()
            }
            LinkItem {
                objectName: "scheduleLink"
                anchors.verticalCenter: parent.verticalCenter
                enabled: page.actionsEnabled
                text: qsTr("Schedule")
                onClicked: page.schedule()
            }
        }
    }

    Column {
        id: scheduleTable

        y: options.y + options.implicitHeight + 30
        width: parent.width

        Row {
            id: scheduleHeader

            width: parent.width
            height: 30

            Repeater {
                model: [
                    { "label": qsTr("JOB NAME"), "role": "vdBGAType" },
                    { "label": qsTr("TARGET"), "role": "target" },
                    { "label": qsTr("TIME"), "role": "startDateTime" },
                    { "label": qsTr("FREQUENCY"), "role": "scheduleType" }
                ]

                Item {
                    objectName: "scheduleHeader_" + modelData.role
                    width: scheduleHeader.width * page.columnFractions[index]
                    height: scheduleHeader.height

                    // The whole cell takes a click; Tab reaches the heading itself.
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: sortHeader.clicked()
                    }
                    SortHeader {
                        id: sortHeader

                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        sorted: scheduleProxy.sortRoleName === modelData.role
                        descending: scheduleProxy.sortOrder === Qt.DescendingOrder
                        onClicked: {
                            switch (modelData.role) {
                            case "vdBGAType": scheduleProxy.sortByVDBGAType(); break
                            case "target": scheduleProxy.sortByTarget(); break
                            case "startDateTime": scheduleProxy.sortByStartDateTime(); break
                            case "scheduleType": scheduleProxy.sortByScheduleType(); break
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 2
            color: AppStyle.grey86
        }

        Repeater {
            id: scheduleRows

            objectName: "scheduleRows"
            model: scheduleProxy

            Item {
                id: scheduleRow

                readonly property int row: index
                readonly property alias editMenu: editMenu
                readonly property var cells: [
                    model.jobName, model.target,
                    page.timeText(model.startDateTime, model.settingTime),
                    model.frequency
                ]

                objectName: "scheduleRow" + index
                width: scheduleTable.width
                // A time that takes a second line in a taller script makes the row taller.
                height: Math.max(page.rowHeight, cellRow.height + 8)

                function cellWidth(column) {
                    return width * page.columnFractions[column] - 20
                }

                Keys.onUpPressed: page.focusEditOfRow(row - 1)
                Keys.onDownPressed: page.focusEditOfRow(row + 1)

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: AppStyle.grey95
                    opacity: rowMouse.containsMouse || editMenu.showing ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 100 } }
                }
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                }

                Row {
                    id: cellRow
                    anchors.verticalCenter: parent.verticalCenter

                    Repeater {
                        model: scheduleRow.cells
                        Item {
                            width: scheduleTable.width * page.columnFractions[index]
                            height: cellLabel.height
                            anchors.verticalCenter: parent.verticalCenter
                            // The time of a job with a date carries it and may take a second
                            // line; the other cells keep to one.
                            Label {
                                id: cellLabel
                                objectName: "scheduleCell" + index
                                x: 10
                                // The last column ends 10 pixels before the row's edit menu.
                                width: index === 3 ? scheduleRow.width - editMenu.width - 30 - parent.x
                                                   : parent.width - 20
                                wrapMode: index === 2 ? Text.WordWrap : Text.NoWrap
                                elide: Text.ElideRight
                                maximumLineCount: index === 2 ? 2 : 1
                                textFormat: Text.PlainText
                                text: modelData
                            }
                        }
                    }
                }

                DropDownMenu {
                    id: editMenu

                    objectName: "scheduleEditMenu"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Edit")
                    model: [qsTr("Edit"), qsTr("Delete")]
                    onClicked: {
                        if (index === 0) {
                            page.editJob(scheduleRow.row)
                        } else {
                            scheduleProxy.remove(scheduleRow.row)
                        }
                    }
                }
            }
        }
    }
}
