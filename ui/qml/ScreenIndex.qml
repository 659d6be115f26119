import QtQuick 2.15
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import "Controls"
import "Styles"
import "Utils"
import "Utils/FocusNavigation.js" as FocusNavigation
import "Wizards/ModifyRAIDRequest"

// The main screen: the device menu, help button and bell in the header, the sidebar beside the
// page slot in the body, the status bar below and the feedback strip over the top. It also owns
// the alarm notice and the formatting notice, and queues the start-up consent popups.
ScreenShape {
    id: screen

    readonly property alias pageLoader: pageSlot
    readonly property alias deviceMenuButton: deviceMenu
    readonly property alias sidebarItem: sidebarColumn
    readonly property alias adapterBuzzerRingStatusDetectionHelper: buzzerHelper
    readonly property alias feedbackNotification: feedback

    readonly property string alarmMuteUrl: "qrc:///qml/Wizards/AlarmMute/AlarmMute.qml"
    readonly property string dataUsePoliciesUrl: "qrc:///qml/Wizards/DataUsePolicies/DataUsePolicies.qml"
    readonly property string telemetryNotificationUrl: "qrc:///qml/Wizards/Telemetry/TelemetryNotification.qml"
    readonly property string formattingPopupUrl: "qrc:///qml/Wizards/FormattingStorage/FormattingStoragePopup.qml"

    readonly property bool firmwareOutOfDate: ActualVersionHelper.raidFirmwareOutOfDate
                                              || ActualVersionHelper.systemFirmwareOutOfDate

    function popupShown(url) {
        return String(popupLoader.source) === url;
    }

    // The notice is queued once: the helper reports the buzzer on every refresh.
    function onBuzzerRinging() {
        if (!buzzerHelper.enabled)
            return;
        if (buzzerHelper.buzzerRingingNow) {
            if (!popupShown(alarmMuteUrl) && !popupLoader.isInQueue(alarmMuteUrl)) {
                popupLoader.showPopup(alarmMuteUrl, {
                                          "muteCallback": function () {
                                              buzzerHelper.muteAlarm();
                                              buzzerHelper.enabled = true;
                                          },
                                          "cancelCallback": function () {
                                              buzzerHelper.enabled = false;
                                          }
                                      });
            }
        } else if (popupShown(alarmMuteUrl)) {
            popupLoader.closePopup();
        }
    }

    function showFormattingNotice() {
        if (String(topPopupLoader.source) !== formattingPopupUrl)
            showTopLevelPopup(formattingPopupUrl, {});
    }

    function onFormattingTasksChanged() {
        if (DiskFormatter.activeTaskList.length > 0)
            showFormattingNotice();
        else if (String(topPopupLoader.source) === formattingPopupUrl)
            closeTopLevelPopup();
    }

    Component.onCompleted: {
        buzzerHelper.updateStatus();
        if (!screenSettings.dataUsePoliciesAccepted)
            popupLoader.showPopup(dataUsePoliciesUrl, {});
        var telemetry = Telemetry.Manager;
        if (telemetry && !telemetry.telemetryWizardAccepted)
            popupLoader.showPopup(telemetryNotificationUrl, {});
        else
            ActualVersionHelper.collectTelemetryForFirstStartOrFreshInstall();
    }

    SettingsManager {
        id: screenSettings
    }

    ModifyRAIDDispatcher {
        id: modifyRAIDDispatcher
    }

    AdapterBuzzerRingStatusDetectionHelper {
        id: buzzerHelper
        onBuzzerRingingNowChanged: screen.onBuzzerRinging()
    }

    Connections {
        target: EventListModel
        function onNewEventFound(item) {
            if (!item)
                return;
            LogUI.info("Screen Index: event code: " + item.code);
            modifyRAIDDispatcher.dispatch(item);
        }
    }

    Connections {
        target: AdapterListModel
        function onNewAdapterSelected() {
            feedback.switchOffTemporary();
        }
    }

    Connections {
        target: DiskFormatter
        function onTaskActivated(uniqueId) {
            screen.showFormattingNotice();
        }
        function onTaskStarted(uniqueId) {
            screen.showFormattingNotice();
        }
        function onActiveTaskListChanged() {
            screen.onFormattingTasksChanged();
        }
    }

    header: [
        HamburgerButton {
            id: deviceMenu
            objectName: "deviceMenu"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
        },
        // Help and bell in reading order, so that Tab reaches them so.
        Row {
            id: headerRow
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 25

            Image {
                id: helpButton
                objectName: "helpButton"
                width: 24
                height: 24
                source: AppStyle.helpIcon
                sourceSize: Qt.size(24, 24)
                activeFocusOnTab: true

                function open() {
                    Qt.openUrlExternally(AppStyle.supportPageUrl);
                }

                Keys.onPressed: {
                    FocusNavigation.noteKey(event);
                    if (event.isAutoRepeat)
                        return;
                    if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                            || event.key === Qt.Key_Enter) {
                        event.accepted = true;
                        helpButton.open();
                    }
                }

                FocusFrame {}

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: helpButton.open()
                }
            }

            BellNotificationsPopup {
                id: bell
                objectName: "notificationBell"
                width: 24
                height: 24
                enabled: !screen.firmwareOutOfDate
            }
        },
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: AppStyle.grey60
        }
    ]

    statusBar: StatusBar {
        id: statusBarItem
        objectName: "statusBar"
        anchors.fill: parent
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        anchors.rightMargin: 20

        Sidebar {
            id: sidebarColumn
            objectName: "sidebar"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: Math.max(200, implicitWidth)
            pageLoader: pageSlot
        }

        Rectangle {
            id: divider
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: sidebarColumn.right
            width: 2
            color: AppStyle.grey86
        }

        Loader {
            id: pageSlot
            objectName: "pageLoader"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: divider.right
            anchors.right: parent.right
        }
    }

    // The strip lies in the header band, centred in the room between the device menu and the help
    // button, so that it never covers a control of the page or of the header; the band holds one
    // bar.
    FeedbackNotification {
        id: feedback
        objectName: "feedbackNotification"

        readonly property real gap: 20
        readonly property real roomLeft: deviceMenu.x + deviceMenu.width + gap
        readonly property real room: Math.max(0, headerRow.x - gap - roomLeft)

        z: 10
        parent: screen
        x: roomLeft + (room - barWidth) / 2
        y: (AppStyle.screenHeaderHeight - barHeight) / 2
        barWidth: Math.min(480, room)
        maxShown: 1
    }
}
