import QtQuick 2.15
import com.nolva 2.9
import "../Styles"
import "../Utils/StatusRules.js" as StatusRules

// The pop-up list of background tasks with their pause, resume, abort and remove buttons. It
// slides in from the window's bottom edge and out again; it closes when it loses the focus and
// when the task list becomes empty.
Popup {
    id: taskView

    // The background-task list: its rows and its pause/restart/resume/abort/remove calls.
    property var taskModel: BackgroundTaskListModel
    property real popupWidth: 610
    property real headerHeight: AppStyle.screenStatusBarHeight
    property real popupTopMargin: 72
    property real popupMaxHeight: (typeof popupLoader !== "undefined" && popupLoader
                                   ? popupLoader.height : 800) - popupTopMargin
    property string headerText: ""
    property int slideDuration: 800
    // True from open() until close() starts the slide out.
    property bool panelShown: false
    readonly property int taskCount: taskModel ? taskModel.count : 0
    readonly property real windowWidth: typeof popupLoader !== "undefined" && popupLoader
                                        ? popupLoader.width : 1024
    readonly property real windowHeight: typeof popupLoader !== "undefined" && popupLoader
                                         ? popupLoader.height : 800

    substrateColor: "transparent"
    substrateOpacity: 0

    function open() {
        if (taskCount === 0)
            return;
        panelShown = true;
        showPopup();
    }

    function close() {
        panelShown = false;
    }

    // After a control the poller is asked for events at once; when it has none, the array and
    // disk lists are read again so that the task rows follow.
    function refreshAfterControl() {
        if (!NotificationReceiver.fetchAllEvents()) {
            PackageVDListModel.fetchAll();
            PDListModel.fetchAll();
        }
    }

    function leftClicked(row, state) {
        var action = StatusRules.leftAction(state);
        if (action === "")
            return;
        taskModel[action](row);
        refreshAfterControl();
    }

    function rightClicked(row, state) {
        if (StatusRules.rightAction(state) === "abort") {
            taskModel.abort(row);
            refreshAfterControl();
        } else {
            taskModel.remove(row);
        }
    }

    onFocusLost: close()
    onTaskCountChanged: if (taskCount === 0) close()
    onShowingChanged: if (!showing) panelShown = false

    popupBody: Component {
        PopupBorders {
            id: panel
            objectName: "taskViewPanel"

            property bool slidIn: false
            readonly property real restY: taskView.popupMaxHeight + taskView.popupTopMargin - height
            readonly property real contentHeight: header.height + headerLine.height + body.contentHeight

            focus: true
            width: taskView.popupWidth + 2 * glowMargin
            height: Math.min(taskView.popupMaxHeight, 2 * vBorderW + contentHeight)
            x: (taskView.windowWidth - width) / 2
            y: slidIn && taskView.panelShown ? restY : taskView.windowHeight

            Component.onCompleted: {
                forceActiveFocus();
                slidIn = true;
            }
            onActiveFocusChanged: if (!activeFocus && slidIn && taskView.panelShown) taskView.close()

            Behavior on y {
                NumberAnimation {
                    id: slide
                    duration: taskView.slideDuration
                    easing.type: Easing.OutQuint
                    onRunningChanged: {
                        if (!running && !taskView.panelShown)
                            taskView.hidePopup();
                    }
                }
            }
            // Without an animation to wait for (duration 0) the close hides at once.
            Connections {
                target: taskView
                function onPanelShownChanged() {
                    if (!taskView.panelShown && !slide.running)
                        Qt.callLater(function () {
                            if (typeof taskView === "undefined" || !taskView)
                                return;
                            if (!taskView.panelShown && !slide.running)
                                taskView.hidePopup();
                        });
                }
            }

            Rectangle {
                id: header
                width: parent.width
                height: Math.max(taskView.headerHeight, headerTitle.implicitHeight + 10)
                color: AppStyle.grey95
                radius: 4

                Text {
                    id: headerTitle
                    objectName: "taskViewHeader"
                    anchors.left: parent.left
                    anchors.leftMargin: 30
                    anchors.right: showLessCell.left
                    anchors.rightMargin: 30
                    anchors.verticalCenter: parent.verticalCenter
                    text: taskView.headerText
                    elide: Text.ElideRight
                    TextToolTip {
                        text: parent.text
                        active: parent.truncated
                    }
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                    color: AppStyle.grey30
                }

                Rectangle {
                    id: showLessCell
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: Math.max(taskView.popupWidth / 4, showLess.implicitWidth + 20)
                    color: AppStyle.white

                    LinkItem {
                        id: showLess
                        objectName: "taskViewShowLess"
                        anchors.centerIn: parent
                        text: qsTr("Show less")
                        onClicked: taskView.close()
                    }
                }
            }

            Rectangle {
                id: headerLine
                anchors.top: header.bottom
                width: parent.width
                height: 2
                color: AppStyle.grey90
            }

            Flickable {
                id: body
                objectName: "taskViewBody"
                anchors.top: headerLine.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                contentHeight: taskColumn.height + 30
                interactive: contentHeight > height

                Column {
                    id: taskColumn
                    x: 20
                    y: 20
                    width: body.width - 40
                    spacing: 20

                    Repeater {
                        id: taskRepeater
                        objectName: "taskViewRepeater"
                        model: taskView.taskModel

                        TaskViewItem {
                            width: taskColumn.width
                            taskTitle: model.description
                            percentage: model.percentage
                            supportBGAControl: model.supportBGAControl
                            supportRetry: model.supportRetry
                            supportAbort: model.supportAbort
                            supportBGAPercentage: model.supportBGAPercentage
                            state: StatusRules.taskState(model)
                            onLeftButtonClicked: taskView.leftClicked(index, state)
                            onRightButtonClicked: taskView.rightClicked(index, state)
                        }
                    }
                }
            }

            ScrollBar {
                target: body
                visible: body.interactive
            }
        }
    }
}
