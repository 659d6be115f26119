import QtQuick 2.9
import QtGraphicalEffects 1.0
import com.nolva 2.9
import "../Styles"
import "../Utils"

// A strip of short-lived coloured bars announcing events as they arrive. Events of the first
// ignoreTime milliseconds (those loaded at start-up) are not announced, except adapter plug-in
// and removal; each entry goes after iventLifeTime milliseconds or when its bar's close icon is
// clicked, and a click on a bar opens the notifications page. At most maxShown bars show at a
// time, so that the strip keeps to the room its screen gives it: the most severe entries, the
// newest first among equals; the others wait, within their own life time, for a bar to go. A bar
// takes only the clicks inside its own rectangle.
Column {
    id: feedback

    property int iventLifeTime: 5000
    property int ignoreTime: 5000
    property bool showNotification: false
    property real barWidth: 480
    readonly property int barHeight: 46
    property int maxShown: 1
    // The event list whose newEventFound the strip follows.
    property var eventSource: EventListModel
    // Entries {description, severityType, entryId}; entryId tells each bar its own entry.
    readonly property alias entries: entryModel
    property int nextEntryId: 0
    // The entryIds of the bars on show; rebuilt whenever the entries change.
    property var shownIds: []

    // Red before yellow before blue: the bar colours' order.
    function rank(severityType) {
        if (severityType <= EnumTypes.EvtSeverity_Info)
            return 0;
        return severityType <= EnumTypes.EvtSeverity_Warning ? 1 : 2;
    }

    function chooseShown() {
        var live = [];
        for (var i = 0; i < entryModel.count; ++i) {
            var entry = entryModel.get(i);
            live.push({ "entryId": entry.entryId, "rank": rank(entry.severityType) });
        }
        live.sort(function (a, b) { return b.rank - a.rank || b.entryId - a.entryId; });
        shownIds = live.slice(0, Math.max(0, maxShown)).map(function (entry) { return entry.entryId; });
    }

    onMaxShownChanged: chooseShown()

    function switchOffTemporary() {
        showNotification = false;
        ignoreDelay.restart();
    }

    function announce(event) {
        if (!event || !event.description)
            return;
        if (event.evtClass === EnumTypes.EvtClass_INTERNAL_FORCE_UPDATE)
            return;
        if (event.evtClass !== EnumTypes.EvtClass_INTERNAL_BRIDGE && !showNotification)
            return;
        entryModel.append({ "description": event.description,
                            "severityType": event.evtSeverity,
                            "entryId": nextEntryId });
        nextEntryId += 1;
    }

    function removeEntry(entryId) {
        for (var i = 0; i < entryModel.count; ++i) {
            if (entryModel.get(i).entryId === entryId) {
                entryModel.remove(i);
                return;
            }
        }
    }

    function openNotifications() {
        if (typeof sidebar !== "undefined" && sidebar)
            sidebar.openPageNotification();
    }

    spacing: 4

    Component.onCompleted: ignoreDelay.restart()

    DelayTimer {
        id: ignoreDelay
        timeout: feedback.ignoreTime
        callback: function () { feedback.showNotification = true; }
    }

    Connections {
        target: feedback.eventSource
        ignoreUnknownSignals: true
        function onNewEventFound(arg) { feedback.announce(arg) }
    }

    ListModel {
        id: entryModel
        onCountChanged: feedback.chooseShown()
    }

    Repeater {
        id: bars
        objectName: "feedbackBars"
        model: entryModel

        Rectangle {
            id: bar
            objectName: "feedbackBar"

            readonly property int entryId: model.entryId
            readonly property alias closeArea: closeArea

            visible: feedback.shownIds.indexOf(entryId) >= 0
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            width: feedback.barWidth
            height: feedback.barHeight
            radius: 4
            color: model.severityType <= EnumTypes.EvtSeverity_Info ? AppStyle.blueRegular
                   : (model.severityType <= EnumTypes.EvtSeverity_Warning ? AppStyle.yellowRegular
                                                                          : AppStyle.redRegular)

            // The life time is taken when the bar appears: a later change does not restart it.
            Timer {
                id: lifeTimer
                onTriggered: feedback.removeEntry(bar.entryId)
            }
            Component.onCompleted: {
                lifeTimer.interval = feedback.iventLifeTime;
                lifeTimer.start();
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: feedback.openNotifications()
            }

            StatusIcon {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                imageWidth: 20
                imageHeight: 20
                useWhiteSchema: true
                severityType: model.severityType
            }

            Text {
                objectName: "feedbackText"
                anchors.left: icon.right
                anchors.leftMargin: 5
                anchors.right: closeIcon.left
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: model.description
                elide: Text.ElideRight
                TextToolTip {
                    text: parent.text
                    active: parent.truncated
                }
                color: AppStyle.white
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }

            Image {
                id: closeImage
                anchors.fill: closeIcon
                source: AppStyle.closeIcon
                sourceSize.width: 22
                sourceSize.height: 22
                visible: false
            }
            ColorOverlay {
                id: closeIcon
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                source: closeImage
                color: AppStyle.white
            }

            // Reaches 24 pixels beyond the icon, but not beyond the bar.
            MouseArea {
                id: closeArea
                objectName: "feedbackClose"
                anchors.left: closeIcon.left
                anchors.leftMargin: -24
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                cursorShape: Qt.PointingHandCursor
                onClicked: feedback.removeEntry(bar.entryId)
            }
        }
    }
}
