import QtQuick 2.9
import QtQuick.Layouts 1.3
import com.nolva 2.9
import "../Styles"
import "../Utils/StatusRules.js" as StatusRules

// The bottom bar of the main screen: the adapter's connection type, the background-task summary
// and the hardware health light, which follows the adapter's OEM temperature, fan and power
// events. The health flags are kept when another adapter is selected.
Rectangle {
    id: statusBar

    property var adapter: AdapterListModel.currentItem
    // The event list whose newEventFound the health light follows.
    property var eventSource: EventListModel
    property alias taskModel: progressBar.taskModel
    property bool adapterTemperatureWarning: false
    property bool adapterTemperatureCritical: false
    property bool adapterFanError: false
    property bool adapterPsuError: false
    readonly property string noConnectionText: qsTr("No connection")
    readonly property string hardwareOkText: qsTr("Hardware: OK")
    readonly property string hardwareWarningText: qsTr("Hardware: Warning")
    readonly property string hardwareSeriousText: qsTr("Hardware: Serious")
    readonly property alias progressBar: progressBar

    function applyEvent(event) {
        if (!event || event.evtClass !== EnumTypes.EvtClass_OEM)
            return;
        var flags = StatusRules.applyOemCode({
            "adapterTemperatureWarning": adapterTemperatureWarning,
            "adapterTemperatureCritical": adapterTemperatureCritical,
            "adapterFanError": adapterFanError,
            "adapterPsuError": adapterPsuError
        }, event.code);
        adapterTemperatureWarning = flags.adapterTemperatureWarning;
        adapterTemperatureCritical = flags.adapterTemperatureCritical;
        adapterFanError = flags.adapterFanError;
        adapterPsuError = flags.adapterPsuError;
        state = StatusRules.hardwareState(flags);
    }

    implicitHeight: AppStyle.screenStatusBarHeight
    color: AppStyle.grey90
    state: "ok"

    Connections {
        target: statusBar.eventSource
        ignoreUnknownSignals: true
        function onNewEventFound(arg) { statusBar.applyEvent(arg) }
    }

    Text {
        id: linkText
        objectName: "statusBarLinkType"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        // Nothing until the device layer is ready: a family may still list an enclosure.
        text: !statusBar.adapter ? (App.deviceLayerReady ? statusBar.noConnectionText : "")
                                 : (statusBar.adapter.adapterLinkType === EnumTypes.AdapterLink_Undefined
                                    ? "" : statusBar.adapter.adapterLinkTypeDescription)
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.smallFontSize
        color: AppStyle.grey30
    }

    ProgressBar {
        id: progressBar
        objectName: "statusBarProgress"
        anchors.left: linkText.right
        anchors.leftMargin: 20
        anchors.right: hardware.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        visible: !!statusBar.adapter && taskModel && taskModel.count > 0
    }

    Row {
        id: hardware
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        visible: !!statusBar.adapter

        Rectangle {
            id: light
            objectName: "hardwareLight"
            width: 24
            height: 24
            radius: 12
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: hardwareText
            objectName: "hardwareText"
            anchors.verticalCenter: parent.verticalCenter
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.smallFontSize
            color: AppStyle.grey30
        }
    }

    states: [
        State {
            name: "ok"
            PropertyChanges { target: light; color: AppStyle.greenRegular }
            PropertyChanges { target: hardwareText; text: statusBar.hardwareOkText }
        },
        State {
            name: "warning"
            PropertyChanges { target: light; color: AppStyle.yellowRegular }
            PropertyChanges { target: hardwareText; text: statusBar.hardwareWarningText }
        },
        State {
            name: "serious"
            PropertyChanges { target: light; color: AppStyle.redRegular }
            PropertyChanges { target: hardwareText; text: statusBar.hardwareSeriousText }
        }
    ]
}
