import QtQuick 2.15
import "../../Styles"

// Asked before the notifications page clears its list: "Delete" calls `deleteCallback`, then
// closes; "Cancel" only closes.
NoticeWizard {
    id: dialog

    property var deleteCallback

    noticeTitle: qsTr("Delete notifications")
    text: qsTr("Delete all notifications?")
    leftCaption: qsTr("Cancel")
    rightCaption: qsTr("Delete")
    rightColorScheme: AppStyle.redScheme
    destructiveSide: "right"
    onLeftClicked: closeWizard()
    onRightClicked: {
        invoke(deleteCallback, "deleteCallback");
        closeWizard();
    }
}
