import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"

// The current disk's health and size, with a link that starts a disk check, the removal of a
// spare and the way to the disk's details. A refused check replaces the dialog with a warning.
// Opened with `modelIndex` it stays on that disk and closes when another disk is selected or the
// disk goes away.
Wizard {
    id: mediaPatrolWizard

    guardedList: PDListModel

    readonly property var currentPDItem: PDListModel.currentItem
    readonly property alias manageHelper: manageHelper
    readonly property alias mediaPatrolCommand: mediaPatrolCommand
    // "ready" or "waitingCommandAnswer".
    property string pageState: "ready"
    readonly property bool waitingCommandAnswer: pageState === "waitingCommandAnswer"

    readonly property url singlePDInfoWizardUrl: "qrc:///qml/Wizards/SinglePDInfo/SinglePDInfoWizard.qml"
    readonly property url removeDiskAsSpareWizardUrl: "qrc:///qml/Wizards/RemoveDiskAsSpare/RemoveDiskAsSpareWizard.qml"
    readonly property url unableToPerformDiskCheckWarningUrl: "qrc:///qml/Wizards/Warnings/UnableToPerformDiskCheckWarning.qml"

    function showPage() {
        mediaPatrolWizard.title = Qt.binding(function () {
            return qsTr("Disk %1").arg(mediaPatrolWizard.currentPDItem ? mediaPatrolWizard.currentPDItem.id : "");
        });
        mediaPatrolWizard.progress = 1;
        mediaPatrolWizard.icon.visible = false;
    }

    function runDiskCheck() {
        if (waitingCommandAnswer || !manageHelper.canRunMediaPatrol)
            return;
        App.execCommand(mediaPatrolCommand);
    }

    initPage: ButtonsWizardPage {
        bodyHeight: content.implicitHeight
        leftButton.caption: qsTr("Details")
        rightButton.caption: qsTr("Close")
        onActivatingPage: mediaPatrolWizard.showPage()
        onActivePage: mediaPatrolWizard.showPage()
        onLeftButtonClicked: showWizard(mediaPatrolWizard.singlePDInfoWizardUrl,
                                        { "modelIndex": mediaPatrolWizard.modelIndex })
        onRightButtonClicked: mediaPatrolWizard.closeWizard()

        Item {
            id: content

            readonly property bool healthShown: !!mediaPatrolWizard.currentPDItem
                                                && mediaPatrolWizard.currentPDItem.supportMediaPatrol
            // Room for the link: beside the labels, left of the button.
            readonly property real linkRoom: width - Math.max(healthLabel.implicitWidth, sizeLabel.implicitWidth)
                                             - labels.columnSpacing
                                             - (removeSpareButton.visible ? removeSpareButton.width + 20 : 0)

            width: parent.width
            implicitHeight: Math.max(labels.implicitHeight, removeSpareButton.visible ? removeSpareButton.height : 0)

            Grid {
                id: labels

                columns: 2
                columnSpacing: 20
                rowSpacing: 0
                anchors.left: parent.left
                anchors.top: parent.top

                Text {
                    id: healthLabel
                    objectName: "healthLabel"
                    height: 30
                    verticalAlignment: Text.AlignVCenter
                    visible: content.healthShown
                    textFormat: Text.PlainText
                    text: qsTr("HEALTH:")
                    font.family: AppFonts.latoBold
                    font.weight: Font.Bold
                    font.pixelSize: AppStyle.regularFontSize
                    color: AppStyle.grey13
                }

                LinkItem {
                    id: diskCheckLink

                    objectName: "diskCheckLink"
                    height: 30
                    width: Math.min(implicitWidth, content.linkRoom)
                    verticalAlignment: Text.AlignVCenter
                    visible: content.healthShown
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    enabled: !mediaPatrolWizard.waitingCommandAnswer && manageHelper.canRunMediaPatrol
                    text: mediaPatrolWizard.waitingCommandAnswer ? qsTr("Running disk check...")
                          : manageHelper.canRunMediaPatrol ? qsTr("Run disk check")
                          : manageHelper.mediaPatrolExtendedProhibitionString
                    onClicked: mediaPatrolWizard.runDiskCheck()
                }

                Text {
                    id: sizeLabel
                    objectName: "sizeLabel"
                    height: 30
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: qsTr("SIZE:")
                    font.family: AppFonts.latoBold
                    font.weight: Font.Bold
                    font.pixelSize: AppStyle.regularFontSize
                    color: AppStyle.grey13
                }

                Text {
                    objectName: "sizeValue"
                    height: 30
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: mediaPatrolWizard.currentPDItem ? mediaPatrolWizard.currentPDItem.sizeStr : ""
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                    color: AppStyle.grey13
                }
            }

            PushButton {
                id: removeSpareButton

                objectName: "removeAsSpareButton"
                anchors.right: parent.right
                anchors.top: parent.top
                smallButton: true
                colorScheme: AppStyle.greyScheme
                caption: qsTr("Remove as spare")
                // Only a spare can be removed as one; the helper's flag alone also holds for a
                // free disk.
                visible: manageHelper.canRunFreePD && !!mediaPatrolWizard.currentPDItem
                         && mediaPatrolWizard.currentPDItem.isSpare
                enabled: !mediaPatrolWizard.waitingCommandAnswer
                onClicked: showWizard(mediaPatrolWizard.removeDiskAsSpareWizardUrl,
                                      { "modelIndex": mediaPatrolWizard.modelIndex })
            }
        }
    }

    PDItemManageFunctionHelper {
        id: manageHelper
        pdID: mediaPatrolWizard.currentPDItem ? mediaPatrolWizard.currentPDItem.id : -1
    }

    MediaPatrolPD {
        id: mediaPatrolCommand

        pdID: mediaPatrolWizard.currentPDItem ? mediaPatrolWizard.currentPDItem.id : -1
        onStarted: {
            LogUI.warn("MediaPatrolPD command will be started!");
            mediaPatrolWizard.pageState = "waitingCommandAnswer";
        }
        onFinished: mediaPatrolWizard.pageState = "ready"
        onError: {
            if (!App.notDoneOnTwin(error))
                showWizard(mediaPatrolWizard.unableToPerformDiskCheckWarningUrl, {});
        }
        onSuccess: {
            if (mediaPatrolWizard.modelIndex === -1)
                return;
            if (!NotificationReceiver.fetchAllEvents())
                PDListModel.extendItem(mediaPatrolWizard.modelIndex);
        }
    }
}
