import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import com.nolva 2.9
import "Controls"
import "Styles"
import "Utils"
import "Utils/ListRules.js" as ListRules
import "Utils/FocusNavigation.js" as FocusNavigation

// The current adapter's events, a page of whole rows at a time: severity filters, sorting by
// category or date, deleting single events, "Clear All" and the export to a log file. Every
// change of the row count tells the bell, after bellResetDelay, that these events are seen.
ScrollablePage {
    id: page

    readonly property int rowHeight: 44
    readonly property int minimumRows: 6
    readonly property var columnFractions: [0.53, 0.22, 0.25]
    readonly property int minimumBodyWidth: 600
    // The room between the sidebar's divider and the content, as on the overview.
    readonly property real leftMargin: 20
    property int bellResetDelay: 100
    // False in tests: the save dialog is not shown, and tests call acceptLogFile themselves.
    property bool fileDialogInteractive: true

    readonly property alias eventsModel: eventsProxy
    readonly property alias listView: eventList
    readonly property alias paginator: listPaginator
    readonly property string clearAllWarningUrl: "qrc:///qml/Wizards/Warnings/ClearAllNotificationsWarning.qml"

    readonly property real listAvailableHeight: maxBodyHeight - header.height - columnHeader.height
                                                - listPaginator.height - 3 * content.spacing
    readonly property real listHeight: ListRules.notificationListHeight(listAvailableHeight, rowHeight,
                                                                        minimumRows)

    function notifyEventsSeen() {
        if (typeof messenger !== "undefined" && messenger)
            messenger.noMoreNewEvents();
    }

    function downloadLog() {
        if (fileDialogInteractive)
            logFileDialog.open();
    }

    // The acceptance path of the save dialog.
    function acceptLogFile(file) {
        return eventsProxy.downloadLog(file);
    }

    // Deletes the event of the row; a Delete link that had the keyboard hands it, with its
    // frame, to the Delete link that takes its place (the last row's, when it was the last).
    function deleteRow(row, byKeys) {
        eventsProxy.remove(row);
        if (!byKeys || eventList.count === 0)
            return;
        eventList.forceLayout();
        var next = eventList.itemAtIndex(Math.min(row, eventList.count - 1));
        if (!next)
            return;
        FocusNavigation.beginMove();
        next.deleteLink.forceActiveFocus(Qt.TabFocusReason);
        FocusNavigation.endMove();
    }

    function clearAll() {
        showWizard(clearAllWarningUrl, {
                       "deleteCallback": function () {
                           eventsProxy.clearAll();
                           page.notifyEventsSeen();
                       }
                   });
    }

    function dateText(dateTime) {
        var locale = Qt.locale();
        return qsTr("%1 at %2").arg(dateTime.toLocaleString(locale, "d MMMM yyyy"))
                               .arg(dateTime.toLocaleTimeString(locale, Locale.ShortFormat));
    }

    vScrollEnabled: false
    bodyWidth: Math.max(minimumBodyWidth, content.implicitWidth + leftMargin)
    bodyHeight: content.implicitHeight

    EventSortingProxyModel {
        id: eventsProxy
        sourceModel: EventListModel
        adapterSN: AdapterListModel.currentItem ? AdapterListModel.currentItem.serial : ""
    }

    DelayTimer {
        id: bellResetTimer
        timeout: page.bellResetDelay
        callback: function () { page.notifyEventsSeen(); }
    }

    Platform.FileDialog {
        id: logFileDialog
        title: qsTr("Download events log")
        fileMode: Platform.FileDialog.SaveFile
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)
        nameFilters: ["%1 (*.log)".arg(qsTr("Nolva log files")), "%1 (*.*)".arg(qsTr("All files"))]
        // A name typed without extension gets the one of the log filter.
        defaultSuffix: "log"
        onAccepted: page.acceptLogFile(file)
        onRejected: LogUI.info("FileDialog: Canceled")
    }

    Column {
        id: content

        x: page.leftMargin
        width: Math.max(page.width, page.minimumBodyWidth) - page.leftMargin
        spacing: 10

        PageHeaderItem {
            id: header
            width: parent.width
            text: qsTr("Notifications")
            leftButtonCaption: qsTr("Download log")
            rightButtonCaption: qsTr("Clear All")
            onLeftButtonClicked: page.downloadLog()
            onRightButtonClicked: page.clearAll()
        }

        Item {
            id: columnHeader
            width: parent.width
            height: 40

            DropDownMenu {
                id: filterMenu
                objectName: "notificationsFilter"
                x: 0
                width: implicitWidth
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Filter")
                textSize: AppStyle.smallFontSize
                dropDownAnchor: Item.BottomLeft
                dropDownHOffset: -10
                dropDownTriangleHOffset: 10
                delegateIsComponentLoader: true
                // The check boxes keep the balloon's margins, their texts whole in every language.
                entryMargin: 15
                entrySpacing: 10
                model: [infoBoxComponent, warningBoxComponent, criticalBoxComponent]
            }

            SortHeader {
                objectName: "notificationsSortCategory"
                x: parent.width * page.columnFractions[0]
                anchors.verticalCenter: parent.verticalCenter
                arrowName: "notificationsSortCategoryArrow"
                text: qsTr("CATEGORY")
                sorted: eventsProxy.sortRoleName === "source"
                descending: eventsProxy.sortOrder === Qt.DescendingOrder
                onClicked: eventsProxy.sortByEventSource()
            }

            SortHeader {
                objectName: "notificationsSortDate"
                x: parent.width * (page.columnFractions[0] + page.columnFractions[1])
                anchors.verticalCenter: parent.verticalCenter
                arrowName: "notificationsSortDateArrow"
                text: qsTr("DATE")
                sorted: eventsProxy.sortRoleName === "dateTime"
                descending: eventsProxy.sortOrder === Qt.DescendingOrder
                onClicked: eventsProxy.sortByEventDate()
            }
        }

        ListView {
            id: eventList
            objectName: "notificationsList"
            width: parent.width
            height: page.listHeight
            interactive: false
            clip: true
            model: eventsProxy
            onCountChanged: bellResetTimer.restart()

            delegate: Rectangle {
                id: row
                objectName: "notificationsRow" + index
                readonly property alias deleteLink: deleteLink
                width: eventList.width
                height: page.rowHeight
                color: rowMouse.containsMouse ? AppStyle.grey95 : "transparent"

                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }

                Row {
                    x: 0
                    width: row.width * page.columnFractions[0] - 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    StatusIcon {
                        width: 20
                        height: 20
                        imageWidth: 20
                        imageHeight: 20
                        anchors.verticalCenter: parent.verticalCenter
                        severityType: model.evtSeverity
                    }

                    Text {
                        objectName: "notificationsDescription"
                        width: parent.width - 28
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: model.description
                        elide: Text.ElideRight
                        TextToolTip {
                            text: parent.text
                            active: parent.truncated
                        }
                        maximumLineCount: 1
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.smallFontSize
                        color: AppStyle.grey13
                    }
                }

                Text {
                    objectName: "notificationsSource"
                    x: row.width * page.columnFractions[0]
                    width: row.width * page.columnFractions[1] - 10
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: model.source
                    elide: Text.ElideRight
                    TextToolTip {
                        text: parent.text
                        active: parent.truncated
                    }
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.smallFontSize
                    color: AppStyle.grey13
                }

                Text {
                    objectName: "notificationsDate"
                    x: row.width * (page.columnFractions[0] + page.columnFractions[1])
                    width: deleteLink.x - x - 10
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: page.dateText(model.dateTime)
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    TextToolTip {
                        text: parent.text
                        active: parent.truncated
                    }
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.smallFontSize
                    color: AppStyle.grey13
                }

                LinkItem {
                    id: deleteLink
                    objectName: "notificationsDelete"
                    anchors.right: parent.right
                    anchors.rightMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Delete")
                    font.pixelSize: AppStyle.smallFontSize
                    onClicked: page.deleteRow(index, activeFocus)
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: AppStyle.grey93
                }
            }
        }

        Paginator {
            id: listPaginator
            objectName: "notificationsPaginator"
            width: parent.width
            listModel: eventsProxy
            targetList: eventList
        }
    }

    Component {
        id: infoBoxComponent
        CheckBox {
            objectName: "notificationsFilterInfo"
            text: qsTr("Informational")
            checked: eventsProxy.infoSeverityFilter
            onClicked: {
                eventsProxy.infoSeverityFilter = checked;
                checked = Qt.binding(function () { return eventsProxy.infoSeverityFilter; });
            }
        }
    }

    Component {
        id: warningBoxComponent
        CheckBox {
            objectName: "notificationsFilterWarning"
            text: qsTr("Warning")
            checked: eventsProxy.warningSeverityFilter
            onClicked: {
                eventsProxy.warningSeverityFilter = checked;
                checked = Qt.binding(function () { return eventsProxy.warningSeverityFilter; });
            }
        }
    }

    Component {
        id: criticalBoxComponent
        CheckBox {
            objectName: "notificationsFilterCritical"
            text: qsTr("Error")
            checked: eventsProxy.criticalSeverityFilter
            onClicked: {
                eventsProxy.criticalSeverityFilter = checked;
                checked = Qt.binding(function () { return eventsProxy.criticalSeverityFilter; });
            }
        }
    }
}
