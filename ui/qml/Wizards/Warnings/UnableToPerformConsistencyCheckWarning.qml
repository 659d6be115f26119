import QtQuick 2.15

// Shown when the controller refuses a consistency check.
NoticeWizard {
    noticeTitle: qsTr("Warning")
    iconShown: true
    textFormat: Text.StyledText
    text: "%1<br>%2".arg(qsTr("Unable to perform consistency check."))
                    .arg(qsTr("If applicable, perform a background initialization before trying a consistency check."))
    onRightClicked: closeWizard()
}
