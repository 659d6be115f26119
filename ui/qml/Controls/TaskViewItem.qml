import QtQuick 2.15
import QtQuick.Layouts 1.3
import "../Styles"
import "../Utils/PageRules.js" as PageRules

// One background task in the task view: its title, a progress groove with the percentage and two
// 14-pixel buttons whose icons and visibility follow the task's state.
GridLayout {
    id: taskViewItem

    property int percentage: 0
    property string taskTitle: ""
    property bool supportBGAControl: false
    property bool supportRetry: false
    property bool supportAbort: false
    property bool supportBGAPercentage: false
    property real buttonSize: 14
    readonly property string titleTemplate: "<font color='#ff0000'>%1</font> %2"
    readonly property alias leftButton: leftButtonItem
    readonly property alias rightButton: rightButtonItem
    readonly property alias titleItem: title

    signal leftButtonClicked()
    signal rightButtonClicked()

    columns: 2
    columnSpacing: 15
    rowSpacing: 10
    state: "running"

    // The title may hold an array name: it enters the rich-text template escaped.
    function titleText() {
        var escaped = PageRules.escapeHtml(taskTitle);
        if (state === "aborted")
            return titleTemplate.arg(qsTr("Aborted")).arg(escaped);
        if (state === "failed")
            return titleTemplate.arg(qsTr("Failed")).arg(escaped);
        return escaped;
    }

    readonly property color textColor: state === "autoPaused" ? AppStyle.greyHovered : AppStyle.grey30

    Text {
        id: title
        objectName: "taskTitle"
        Layout.fillWidth: true
        textFormat: Text.RichText
        text: taskViewItem.titleText()
        wrapMode: Text.Wrap
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        color: taskViewItem.textColor
    }

    Row {
        Layout.preferredWidth: 60
        Layout.rightMargin: 14
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        layoutDirection: Qt.RightToLeft
        spacing: 10

        TaskButton {
            id: rightButtonItem
            objectName: "taskRightButton"
            width: taskViewItem.buttonSize
            height: taskViewItem.buttonSize
            onClicked: taskViewItem.rightButtonClicked()
        }
        TaskButton {
            id: leftButtonItem
            objectName: "taskLeftButton"
            width: taskViewItem.buttonSize
            height: taskViewItem.buttonSize
            onClicked: taskViewItem.leftButtonClicked()
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: percentageText.visible ? groove.height + 4 + percentageText.height : groove.height

        Rectangle {
            id: groove
            objectName: "taskProgressGroove"
            width: parent.width
            height: 2
            radius: 2
            color: AppStyle.greyRegular

            Rectangle {
                objectName: "taskProgress"
                height: parent.height
                radius: parent.radius
                width: parent.width * Math.max(0, Math.min(100, taskViewItem.percentage)) / 100
                color: AppStyle.blueRegular
            }
        }

        Text {
            id: percentageText
            objectName: "taskPercentage"
            anchors.top: groove.bottom
            anchors.topMargin: 4
            visible: taskViewItem.supportBGAPercentage
            text: qsTr("%1%").arg(taskViewItem.percentage)
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.smallFontSize
            color: taskViewItem.state === "autoPaused" ? AppStyle.greyHovered : AppStyle.greyRegular
        }
    }

    Item {
        Layout.preferredWidth: 60
        Layout.rightMargin: 14
        Layout.preferredHeight: 1
    }

    component TaskButton: Item {
        id: button
        property url icon: ""
        signal clicked()

        width: 14
        height: 14

        // The job icons are filled discs with a white glyph: a flat tint would hide the glyph,
        // so they are drawn as they are (already grey).
        Image {
            anchors.fill: parent
            source: button.icon
            sourceSize.width: width
            sourceSize.height: height
            smooth: true
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }

    states: [
        State {
            name: "done"
            PropertyChanges { target: leftButtonItem; visible: false }
            PropertyChanges { target: rightButtonItem; icon: AppStyle.jobDoneIcon; visible: true }
        },
        State {
            name: "running"
            PropertyChanges { target: leftButtonItem; icon: AppStyle.jobPauseIcon; visible: taskViewItem.supportBGAControl }
            PropertyChanges { target: rightButtonItem; icon: AppStyle.jobCancelIcon; visible: taskViewItem.supportAbort }
        },
        State {
            name: "paused"
            PropertyChanges { target: leftButtonItem; icon: AppStyle.jobPlayIcon; visible: taskViewItem.supportBGAControl }
            PropertyChanges { target: rightButtonItem; icon: AppStyle.jobCancelIcon; visible: taskViewItem.supportAbort }
        },
        State {
            name: "aborted"
            PropertyChanges { target: leftButtonItem; visible: false }
            PropertyChanges { target: rightButtonItem; icon: AppStyle.jobCancelIcon; visible: true }
        },
        State {
            name: "failed"
            PropertyChanges { target: leftButtonItem; icon: AppStyle.jobRetryIcon; visible: taskViewItem.supportBGAControl && taskViewItem.supportRetry }
            PropertyChanges { target: rightButtonItem; icon: AppStyle.jobCancelIcon; visible: taskViewItem.supportAbort }
        },
        State {
            name: "autoPaused"
            PropertyChanges { target: leftButtonItem; visible: false }
            PropertyChanges { target: rightButtonItem; icon: AppStyle.jobCancelIcon; visible: taskViewItem.supportAbort }
        }
    ]
}
