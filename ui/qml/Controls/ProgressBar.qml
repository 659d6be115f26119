import QtQuick 2.9
import QtQuick.Layouts 1.3
import com.nolva 2.9
import "../Styles"
import "../Utils/StatusRules.js" as StatusRules

// The one-line summary of the background tasks in the status bar ("2 job(s) running, 1 job(s)
// paused") with a "Show more" link that opens the task view.
RowLayout {
    id: progressBar

    // The background-task list: its status counts and rows.
    property var taskModel: BackgroundTaskListModel
    readonly property string summaryText: {
        if (!taskModel)
            return "";
        // The counts are read here so that the binding follows them.
        var counts = {
            "readyStatusCount": taskModel.readyStatusCount,
            "runningStatusCount": taskModel.runningStatusCount,
            "pausedStatusCount": taskModel.pausedStatusCount,
            "autoPausedStatusCount": taskModel.autoPausedStatusCount,
            "abortedStatusCount": taskModel.abortedStatusCount,
            "failedStatusCount": taskModel.failedStatusCount
        };
        return StatusRules.jobSummary(counts, jobText);
    }
    // Lives in the root window's pop-up slot, not in this row.
    readonly property TaskView taskView: TaskView {
        taskModel: progressBar.taskModel
        headerText: progressBar.summaryText
    }

    function jobText(kind, count) {
        switch (kind) {
        case "ready":
            return qsTr("%n job(s) ready", "0", count);
        case "running":
            return qsTr("%n job(s) running", "0", count);
        case "paused":
            return qsTr("%n job(s) paused", "0", count);
        case "aborted":
            return qsTr("%n job(s) aborted", "0", count);
        default:
            return qsTr("%n job(s) failed", "0", count);
        }
    }

    function showMore() {
        taskView.open();
    }

    spacing: 10
    visible: taskModel ? taskModel.count > 0 : false

    Item { Layout.fillWidth: true }

    Text {
        id: summary
        objectName: "jobSummaryText"
        Layout.maximumWidth: progressBar.width - showMoreLink.implicitWidth - 3 * progressBar.spacing
        text: progressBar.summaryText
        horizontalAlignment: Text.AlignHCenter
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

    LinkItem {
        id: showMoreLink
        objectName: "jobShowMore"
        text: qsTr("Show more")
        onClicked: progressBar.showMore()
    }

    Item { Layout.fillWidth: true }
}
