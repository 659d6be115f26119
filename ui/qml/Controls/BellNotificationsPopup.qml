import QtQuick 2.9
import com.nolva 2.9
import "../Styles"
import "../Popups"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation
import "../Utils/StatusRules.js" as StatusRules

// The bell in the header: a badge shows the count of events inserted since the user last looked
// (kept by the root window's `newEventsCounter`, which outlives the screen), and a click opens a
// drop-down of the current adapter's newest events with a link to the notifications page. Tab
// reaches it while it takes clicks; Space, Return and Enter open the drop-down with the focus on
// its list, framed, where Up, Down, Page Up, Page Down, Home and End scroll the list, Space,
// Return and Enter follow the link, Tab reaches the link and Shift+Tab the list again, each with
// its focus frame, and Escape closes it.
Item {
    id: bell

    property var adapter: AdapterListModel.currentItem
    // The event list: the proxy's source.
    property var eventSource: EventListModel
    readonly property var counter: typeof newEventsCounter !== "undefined" ? newEventsCounter : null
    readonly property int newEventsCount: counter ? counter.count : 0
    property int elapsedTimeInterval: 10000
    // The bell takes clicks and shows its badge only with a current adapter; `enabled` stays free
    // for the screen's own rule.
    readonly property bool active: enabled && !!adapter
    readonly property real maxListWidth: 350
    readonly property real rowHeight: 64
    readonly property real windowHeight: typeof mainApplicationWindow !== "undefined"
                                         && mainApplicationWindow ? mainApplicationWindow.height : 800
    readonly property real maxListHeight: windowHeight - 70 - 40
                                          - (delimiter.height + delimiter.anchors.topMargin)
                                          - (viewAll.height + 2 * 20)
    readonly property alias dropDown: dropDown
    readonly property alias eventProxy: lastEvents
    readonly property alias badgeText: badgeLabel.text

    function resetCounter() {
        if (counter)
            counter.reset();
    }

    function toggleDropDown() {
        resetCounter();
        if (dropDown.showing) {
            dropDown.close();
            return;
        }
        // The list opens with its own focus, not its link's from the last time.
        viewAll.focus = false;
        dropDown.open(bellButton, 0, 0);
        dropDown.forceActiveFocus();
        eventList.positionViewAtBeginning();
    }

    // Scrolls the open list for `key` as a desktop list scrolls: Up and Down by an entry, Page Up
    // and Page Down by what the list shows, Home and End to its ends. False for any other key.
    function scrollList(key) {
        return FocusNavigation.scrollByKey(eventList, key, rowHeight);
    }

    function openNotifications() {
        dropDown.close();
        if (typeof sidebar !== "undefined" && sidebar)
            sidebar.openPageNotification();
    }

    implicitWidth: 24
    implicitHeight: 24
    activeFocusOnTab: active

    Keys.onPressed: {
        FocusNavigation.noteKey(event);
        if (event.isAutoRepeat || !bell.active)
            return;
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true;
            // Opened by keys, the list has the focus by keys and shows its frame.
            FocusNavigation.beginMove();
            bell.toggleDropDown();
            FocusNavigation.endMove();
        }
    }

    FocusFrame {
        target: bellButton
        focusOwner: bell
    }

    EventLastNthProxyModel {
        id: lastEvents
        sourceModel: bell.eventSource
        adapterSN: bell.adapter ? bell.adapter.serial : ""
        lastNthCount: 10
    }

    Timer {
        objectName: "bellElapsedTimer"
        interval: bell.elapsedTimeInterval
        repeat: true
        running: dropDown.showing
        triggeredOnStart: true
        onTriggered: lastEvents.updateElapsedTime()
    }

    Item {
        id: bellButton
        objectName: "bellButton"
        anchors.fill: parent

        Image {
            anchors.fill: parent
            source: AppStyle.notificationIcon
            sourceSize.width: width
            sourceSize.height: height
            smooth: true
            opacity: bell.active ? 1 : 0.5
        }

        Rectangle {
            id: badge
            objectName: "bellBadge"
            x: parent.width / 2
            y: parent.height / 2 - height
            width: 24
            height: 24
            radius: 12
            color: AppStyle.redRegular
            visible: bell.newEventsCount > 0 && !!bell.adapter

            Text {
                id: badgeLabel
                objectName: "bellBadgeText"
                anchors.centerIn: parent
                text: StatusRules.badgeText(bell.newEventsCount)
                color: AppStyle.white
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.smallFontSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                width: parent.width - 2
                horizontalAlignment: Text.AlignHCenter
            }
        }

        MouseArea {
            anchors.fill: parent
            anchors.margins: -5
            enabled: bell.active
            cursorShape: Qt.PointingHandCursor
            onClicked: bell.toggleDropDown()
        }
    }

    DropDown {
        id: dropDown
        objectName: "bellDropDown"

        anchor: Item.BottomRight
        triangleHOffset: 12
        animationEnabled: true
        implicitWidth: dropColumn.width + 40
        implicitHeight: dropColumn.height

        // Tab goes from the list to "View all notifications" and Shift+Tab back; Tab from the
        // link and Shift+Tab from the list leave the list as from any drop-down.
        function tabWithin(focused, forward) {
            if (forward && focused === dropDown) {
                FocusNavigation.beginMove();
                viewAll.forceActiveFocus(Qt.TabFocusReason);
                FocusNavigation.endMove();
                return true;
            }
            if (!forward && focused === viewAll) {
                // The list is a focus scope: it takes the focus itself once the link lets it go.
                FocusNavigation.beginMove();
                viewAll.focus = false;
                dropDown.forceActiveFocus(Qt.BacktabFocusReason);
                FocusNavigation.endMove();
                return true;
            }
            return false;
        }

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape) {
                event.accepted = true;
                dropDown.close();
            } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                       || event.key === Qt.Key_Enter) {
                event.accepted = true;
                if (!event.isAutoRepeat)
                    bell.openNotifications();
            } else if (bell.scrollList(event.key)) {
                event.accepted = true;
            }
        }

        Item {
            id: dropColumn
            x: 20
            width: Math.min(bell.maxListWidth, Math.max(eventList.contentWidthWanted, viewAll.implicitWidth))
            height: eventList.height + (delimiter.visible ? delimiter.height + delimiter.anchors.topMargin : 0)
                    + viewAll.height + 2 * 20

            ListView {
                id: eventList
                objectName: "bellEventList"

                readonly property real contentWidthWanted: bell.maxListWidth

                width: parent.width
                height: Math.min(contentHeight, Math.max(0, bell.maxListHeight))
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                model: lastEvents

                delegate: Item {
                    objectName: "bellEventRow"
                    width: eventList.width
                    height: bell.rowHeight

                    Text {
                        id: rowDescription
                        objectName: "bellEventDescription"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.topMargin: 10
                        textFormat: Text.PlainText
                        text: model.description
                        elide: Text.ElideRight
                        TextToolTip {
                            text: parent.text
                            active: parent.truncated
                        }
                        maximumLineCount: 1
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.regularFontSize
                        color: AppStyle.grey30
                    }
                    StatusIcon {
                        id: rowIcon
                        anchors.left: parent.left
                        anchors.top: rowDescription.bottom
                        anchors.topMargin: 6
                        imageWidth: 18
                        imageHeight: 18
                        severityType: model.evtSeverity
                    }
                    Text {
                        anchors.left: rowIcon.right
                        anchors.leftMargin: 6
                        anchors.verticalCenter: rowIcon.verticalCenter
                        textFormat: Text.PlainText
                        text: model.dateTimeElapsedString
                        font.family: AppFonts.latoRegular
                        font.pixelSize: AppStyle.smallFontSize
                        color: AppStyle.greyRegular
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
                target: eventList
                visible: eventList.interactive
            }

            // The list's own stop of the keyboard (the drop-down, while its link has not the
            // focus); an empty list is framed round the line that stands for it.
            Item {
                id: listArea
                width: parent.width
                height: delimiter.visible ? delimiter.y + delimiter.height : eventList.height
            }
            FocusFrame {
                target: listArea
                focusOwner: dropDown
                active: dropDown.activeFocus && !viewAll.activeFocus
            }

            Rectangle {
                id: delimiter
                objectName: "bellDelimiter"
                anchors.top: eventList.bottom
                anchors.topMargin: 20
                width: parent.width
                height: 1
                color: AppStyle.greyDisabled
                visible: eventList.count === 0
            }

            LinkItem {
                id: viewAll
                objectName: "bellViewAll"
                anchors.top: delimiter.visible ? delimiter.bottom : eventList.bottom
                anchors.topMargin: 20
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("View all notifications")
                onClicked: bell.openNotifications()
            }
        }
    }
}
