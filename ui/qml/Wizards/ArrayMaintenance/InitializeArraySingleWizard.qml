import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"

// Starts a background initialization of the current array. While a disk check runs on one of
// its disks the controller would refuse it: the dialog then offers, in a popup above itself, to
// schedule the initialization for another day. Opened with `modelIndex` it stays on that array
// and closes when another array is selected or the array goes away.
Wizard {
    id: initWizard

    guardedList: PackageVDListModel

    readonly property var currentPackageVDItem: PackageVDListModel.currentItem
    readonly property alias initCommand: initCommand
    readonly property alias manageHelper: manageHelper

    readonly property url mediaPatrolRunningWarningUrl: "qrc:///qml/Wizards/Warnings/MediaPatrolPdIsRunningWarning.qml"
    readonly property url scheduleWizardUrl: "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml"

    function showPage() {
        initWizard.title = Qt.binding(function () {
            return qsTr("Initialize %1").arg(initWizard.currentPackageVDItem
                                              ? initWizard.currentPackageVDItem.name : "");
        });
        initWizard.progress = 1;
        initWizard.icon.visible = false;
    }

    function initialize() {
        if (!currentPackageVDItem || currentPackageVDItem.disks.length === 0)
            return;
        if (manageHelper.hasMediaPatrolItem) {
            var index = modelIndex;
            popupLoader.showPopup(mediaPatrolRunningWarningUrl, {
                "activityName": qsTr("Background initialization"),
                "callback": function () {
                    showWizard(initWizard.scheduleWizardUrl, {
                        "modelIndex": index,
                        "vdBGAType": EnumTypes.VDBGA_InitBackGround,
                        "notForToday": true,
                        "scheduleType": EnumTypes.Schedule_RunOnce
                    });
                }
            });
            return;
        }
        closeAfter(function () { App.execCommand(initCommand); });
    }

    initPage: ButtonsWizardPage {
        bodyHeight: texts.implicitHeight
        leftButton.caption: qsTr("Initialize")
        rightButton.caption: qsTr("Cancel")
        // The initialization deletes the array's data.
        destructiveButton: leftButton
        onActivatingPage: initWizard.showPage()
        onActivePage: initWizard.showPage()
        onLeftButtonClicked: initWizard.initialize()
        onRightButtonClicked: initWizard.closeWizard()

        Column {
            id: texts

            width: parent.width
            spacing: 20

            Label {
                objectName: "initializeText"
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.")
            }

            Label {
                objectName: "initializeNote"
                width: parent.width
                textFormat: Text.StyledText
                text: qsTr("<b>Note:</b> Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.")
            }
        }
    }

    InitPackageVD {
        id: initCommand

        packageVDID: initWizard.currentPackageVDItem ? initWizard.currentPackageVDItem.id : -1
        initType: EnumTypes.Init_BackGround
        onSuccess: {
            if (NotificationReceiver.fetchAllEvents())
                return;
            if (initWizard.modelIndex !== -1)
                PackageVDListModel.extendItem(initWizard.modelIndex);
            else
                PackageVDListModel.extendCurrentItem();
        }
    }

    PackageVDItemManageFunctionHelper {
        id: manageHelper
        packageVDID: initWizard.currentPackageVDItem ? initWizard.currentPackageVDItem.id : -1
    }
}
