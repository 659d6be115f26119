import QtQuick 2.15
import QtQuick.Controls 1.4 as QQC1
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Utils/ModifyRAIDRules.js" as Rules

// The confirmation of a two-bay array modification: asks for the push on the device's button,
// follows the device's acknowledgement events and prepares the formatting of the new volumes.
// It lives in the wizard slot; the main screen opens it on a request or timeout event.
Wizard {
    id: dialog

    property int previousRAID: EnumTypes.RAID_Undefined
    property int acknowledgedRAID: EnumTypes.RAID_Undefined
    property int inputEventCode: EventTypes.Misc_Undefined
    property int driveQuantity: -1
    property bool wqtContextUsage: true
    property bool adapterSoftRebootPossible: false

    readonly property var defaultCodeLists: Rules.codeLists(EventTypes)
    property var requestCodes: defaultCodeLists.request
    property var errorCodes: defaultCodeLists.error
    property var cancelCodes: defaultCodeLists.cancel
    property var acknowledgedCodes: defaultCodeLists.acknowledged
    property var finishedCodes: defaultCodeLists.finished
    readonly property var codeLists: ({
        "request": requestCodes,
        "error": errorCodes,
        "cancel": cancelCodes,
        "acknowledged": acknowledgedCodes,
        "finished": finishedCodes
    })

    readonly property bool waiting: Rules.inList(inputEventCode, requestCodes)
    readonly property bool confirmed: Rules.inList(inputEventCode, acknowledgedCodes)
    readonly property bool error: Rules.inList(inputEventCode, errorCodes)
    readonly property bool cancelled: Rules.inList(inputEventCode, cancelCodes)
    readonly property bool finished: Rules.inList(inputEventCode, finishedCodes)

    readonly property var adapter: AdapterListModel.currentItem
    readonly property int subDevice: adapter ? adapter.subDevice : EnumTypes.SubDevice_Undefined
    readonly property bool isDunmarrowDCv2: Rules.isDunmarrowDCv2(subDevice)

    // The state last entered ("" before the first); set only by refreshState().
    property string dialogState: ""
    // Set once the dialog has asked its slot to close: later events of the same poll are ignored.
    property bool closing: false
    property string formattingTaskId: ""
    // The opener's values are all set: from then on a new code moves the state.
    property bool completed: false

    readonly property string waitingText: {
        var kind = Rules.promptKind(subDevice);
        if (kind === "pin")
            return qsTr("Use the end of a small pointed object to push the RAID confirmation button.");
        if (kind === "power")
            return qsTr("Push the power button to confirm the modification to the array.");
        return "";
    }

    function close() {
        if (closing)
            return;
        closing = true;
        closeWizard();
    }

    function cancelRequest() {
        if (!waiting)
            return;
        App.execCommand(cancelCommand);
        NotificationReceiver.fetchAllEvents();
    }

    function cancelAndClose() {
        cancelRequest();
        close();
    }

    function applyEvent(item) {
        var values = Rules.eventValues(item.code, item.deviceID, item.params);
        acknowledgedRAID = values.acknowledgedRAID;
        previousRAID = values.previousRAID;
        driveQuantity = values.driveQuantity;
        wqtContextUsage = values.wqtContextUsage;
        adapterSoftRebootPossible = values.adapterSoftRebootPossible;
        inputEventCode = values.inputEventCode;
    }

    function refreshState() {
        var state = Rules.stateFor(inputEventCode, codeLists);
        if (state === dialogState)
            return;
        dialogState = state;
        LogUI.info("Modify RAID: current state: " + state);
        switch (state) {
        case "confirmationWaiting":
            dialog.title = qsTr("Push to confirm");
            if (Rules.promptKind(subDevice) === "")
                LogUI.error("Current adapter item's subdevice is unsupported!");
            break;
        case "confirmed":
            dialog.title = qsTr("Modifying the array");
            enterConfirmed();
            break;
        case "confirmationError":
        case "confirmationCancel":
            dialog.title = qsTr("Modifying the array");
            DiskFormatter.cancelAll();
            break;
        case "finished":
            dialog.title = qsTr("Modifying the array");
            close();
            break;
        default:
            break;
        }
    }

    function enterConfirmed() {
        var plan = Rules.confirmedPlan({
            "activeTaskCount": DiskFormatter.activeTaskList.length,
            "subDevice": subDevice,
            "previousRAID": previousRAID,
            "acknowledgedRAID": acknowledgedRAID,
            "wqtContextUsage": wqtContextUsage,
            "driveQuantity": driveQuantity
        });
        if (plan.format) {
            formattingTaskId = DiskFormatter.waitFor(driveQuantity, true, adapterSoftRebootPossible,
                                                     isDunmarrowDCv2);
            // A task that cannot run would stay listed and keep the formatting notice open.
            if (formattingTaskId === "" || !DiskFormatter.activate(formattingTaskId)) {
                LogUI.warn("Modify RAID: the formatting task could not be activated");
                if (formattingTaskId !== "")
                    DiskFormatter.cancel(formattingTaskId);
                formattingTaskId = "";
            }
        }
        if (plan.close)
            close();
    }

    onInputEventCodeChanged: {
        if (completed)
            refreshState();
    }

    Component.onCompleted: {
        progress = 1;
        completed = true;
        refreshState();
    }

    useCustomCloseEventHandler: true
    closeButtonVisible: !confirmed
    onCloseClicked: cancelAndClose()

    CancelRAIDRequest {
        id: cancelCommand
    }

    Timer {
        id: modifiedTimer
        interval: 0
        onTriggered: dialog.close()
    }

    Connections {
        target: EventListModel
        function onNewEventFound(item) {
            if (dialog.closing || !item)
                return;
            if (item.evtClass === EnumTypes.EvtClass_MISC) {
                if (Rules.dialogTakes(dialog.inputEventCode, item.code, dialog.codeLists))
                    dialog.applyEvent(item);
            } else if (item.evtClass === EnumTypes.EvtClass_VD && !dialog.isDunmarrowDCv2
                       && item.code === EventTypes.VD_MODIFY) {
                // One poll hands out array events before the acknowledgement events of the same
                // change: the dialog closes after the whole poll, once it has prepared the
                // formatting.
                modifiedTimer.start();
            }
        }
    }

    Connections {
        target: AdapterListModel
        function onNewAdapterSelected() {
            dialog.close();
        }
    }

    initPage: ButtonsWizardPage {
        id: page

        bodyHeight: content.implicitHeight
        leftButton.visible: false
        rightButton.caption: dialog.waiting ? qsTr("Cancel") : qsTr("OK")
        rightButton.visible: !dialog.confirmed
        onRightButtonClicked: dialog.cancelAndClose()

        Column {
            id: content
            width: parent.width
            spacing: 20

            Row {
                width: parent.width
                spacing: 10

                QQC1.BusyIndicator {
                    objectName: "modifyRAIDBusy"
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.confirmed
                    running: dialog.confirmed
                }

                Label {
                    objectName: "modifyRAIDText"
                    width: parent.width - (dialog.confirmed ? 30 : 0)
                    textFormat: Text.PlainText
                    text: dialog.waiting ? dialog.waitingText
                                         : dialog.confirmed ? qsTr("Please wait")
                                                            : dialog.error
                                                              ? qsTr("The request has been canceled due to a timeout.")
                                                              : ""
                }
            }

            Image {
                objectName: "modifyRAIDPicture"
                readonly property string fileName: Rules.pictureName(dialog.subDevice, dialog.waiting)
                anchors.horizontalCenter: parent.horizontalCenter
                width: 400
                height: 250
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(400, 250)
                visible: fileName !== ""
                source: fileName !== "" ? "qrc:///resources/images/" + fileName : ""
            }
        }
    }
}
